// SPDX-License-Identifier: GPL-3.0-or-later
// What the modes of the engines that run on the core's thread alone share (the silent engine, the
// web page's eSpeak NG): the attributes in eSpeak NG's ranges (pitch 0 to 100, speed 80 to 450,
// volume per channel), set by control tags and by ITTSAttributes, and the notification sinks by
// the keys Register gave them. An engine adds how it speaks.
#pragma once

#include "sapi4.h"

#include <map>
#include <memory>

namespace sapi4 {

class simplecentral : public ITTSCentral, public ITTSAttributes, public std::enable_shared_from_this<simplecentral> {
public:
    HRESULT Inject(const char* tag) override;
    HRESULT Register(std::shared_ptr<ITTSNotifySink> sink, const GUID& iid, DWORD* key) override;
    HRESULT UnRegister(DWORD key) override;
    HRESULT QueryInterface(const GUID& iid, std::shared_ptr<ITTSAttributes>* out) override;

    HRESULT PitchGet(WORD* pitch) override;
    HRESULT PitchSet(WORD pitch) override;
    HRESULT SpeedGet(DWORD* speed) override;
    HRESULT SpeedSet(DWORD speed) override;
    HRESULT VolumeGet(DWORD* volume) override;
    HRESULT VolumeSet(DWORD volume) override;

protected:
    // A sink is being unregistered: an engine whose audio runs tells it AudioStop.
    virtual void leaving(const std::shared_ptr<ITTSNotifySink>& sink) { (void)sink; }

    WORD pitch_ = 50;
    DWORD speed_ = 175, volume_ = 0xFFFFFFFFu;
    std::map<DWORD, std::shared_ptr<ITTSNotifySink>> sinks_;

private:
    DWORD next_ = 1;
};

}  // namespace sapi4
