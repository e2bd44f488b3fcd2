// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the test programs of the core: the test front end answers the port for the whole
// program, and sound goes to OpenAL's null device, so no toolkit, display or sound card is needed.
#include "testport.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("ALSOFT_DRIVERS", "null", 0);
    testport port;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
