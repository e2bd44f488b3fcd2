// SPDX-License-Identifier: GPL-3.0-or-later
// The position reader: any bytes are refused or read, never a crash; what is read writes back as
// the same bytes. Each input is read as it is and again with its length and checksum put right,
// so that the body's checks are reached too.
#include "check.h"

#include "runtime/positionfile.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

void read(const std::string& bytes, const positions::layout& program)
{
    positions::position p;
    p.prompt = 12345;
    if (positionfile::decode(bytes, program, p) == positionfile::refusal::none)
        FUZZ_CHECK(positionfile::encode(p) == bytes);
    else
        FUZZ_CHECK(p.prompt == 12345);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    // The layout of the program the input claims to be from, so that a seed of the game reaches
    // its body whatever the build.
    std::uint64_t fingerprint = 0;
    if (size >= 18)
        std::memcpy(&fingerprint, data + 10, 8);
    const positions::layout program{fingerprint, 60, 35, 16};
    read(bytes, program);
    if (size >= 26) {
        const std::uint32_t length = static_cast<std::uint32_t>(size - 26);
        std::memcpy(&bytes[18], &length, 4);
        const std::uint32_t sum = positionfile::checksum(bytes.data(), size - 4);
        std::memcpy(&bytes[size - 4], &sum, 4);
        read(bytes, program);
    }
    return 0;
}
