// SPDX-License-Identifier: GPL-3.0-or-later
#include "simplecentral.h"

#include <algorithm>

namespace sapi4 {

namespace {
constexpr WORD pitchmax = 100;
constexpr DWORD speedmin = 80, speedmax = 450;
}  // namespace

HRESULT simplecentral::Inject(const char* tag)
{
    std::string name;
    std::uint64_t value = 0;
    if (!parsetag(tag, name, value))
        return E_INVALIDARG;
    if (name == "Pit")
        pitch_ = static_cast<WORD>(std::min<std::uint64_t>(value, pitchmax));
    else if (name == "Spd")
        speed_ = static_cast<DWORD>(std::clamp<std::uint64_t>(value, speedmin, speedmax));
    else
        volume_ = static_cast<DWORD>(std::min<std::uint64_t>(value, 0xFFFF)) * 0x10001u;
    return S_OK;
}

HRESULT simplecentral::Register(std::shared_ptr<ITTSNotifySink> sink, const GUID& iid, DWORD* key)
{
    if (!sink || !key || iid != IID_ITTSNotifySinkA)
        return E_INVALIDARG;
    *key = next_++;
    sinks_[*key] = std::move(sink);
    return S_OK;
}

HRESULT simplecentral::UnRegister(DWORD key)
{
    const auto it = sinks_.find(key);
    if (it == sinks_.end())
        return E_INVALIDARG;
    leaving(it->second);
    sinks_.erase(it);
    return S_OK;
}

HRESULT simplecentral::QueryInterface(const GUID& iid, std::shared_ptr<ITTSAttributes>* out)
{
    if (!out || iid != IID_ITTSAttributesA)
        return E_NOINTERFACE;
    *out = std::shared_ptr<ITTSAttributes>(shared_from_this(), static_cast<ITTSAttributes*>(this));
    return S_OK;
}

HRESULT simplecentral::PitchGet(WORD* pitch)
{
    return pitch ? (*pitch = pitch_, S_OK) : E_INVALIDARG;
}

HRESULT simplecentral::PitchSet(WORD pitch)
{
    pitch_ = std::min(pitch, pitchmax);
    return S_OK;
}

HRESULT simplecentral::SpeedGet(DWORD* speed)
{
    return speed ? (*speed = speed_, S_OK) : E_INVALIDARG;
}

HRESULT simplecentral::SpeedSet(DWORD speed)
{
    speed_ = std::clamp(speed, speedmin, speedmax);
    return S_OK;
}

HRESULT simplecentral::VolumeGet(DWORD* volume)
{
    return volume ? (*volume = volume_, S_OK) : E_INVALIDARG;
}

HRESULT simplecentral::VolumeSet(DWORD volume)
{
    volume_ = volume;
    return S_OK;
}

}  // namespace sapi4
