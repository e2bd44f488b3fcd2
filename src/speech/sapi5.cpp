// SPDX-License-Identifier: GPL-3.0-or-later
#include "sapi5.h"

namespace sapi5 {
namespace {
std::function<std::unique_ptr<TSpVoice>()> installed;
readiness ready;
}

void registerclass(std::function<std::unique_ptr<TSpVoice>()> create, readiness whenready)
{
    installed = std::move(create);
    ready = std::move(whenready);
}

void whenready(std::function<void()> f)
{
    if (ready)
        ready(std::move(f));
    else
        f();
}

std::unique_ptr<TSpVoice> create()
{
    return installed ? installed() : nullptr;
}

}  // namespace sapi5
