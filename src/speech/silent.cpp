// SPDX-License-Identifier: GPL-3.0-or-later
#include "silent.h"

#include "simplecentral.h"

#include "port/port.h"

#include <vector>

namespace silent {

const char* const voicename = "Silent";

namespace {

const GUID modeid = guidfromtext("{5117E000-0000-0000-0000-000000000001}");

class audio : public IAudioMultiMediaDevice {
public:
    void setoutput(TDXSound*) override {}
};

class central : public sapi4::simplecentral {
public:
    HRESULT TextData(int charset, DWORD, SDATA text, ITTSBufNotifySink*, const GUID&) override
    {
        if (charset != CHARSET_TEXT || (!text.pData && text.dwSize))
            return E_INVALIDARG;
        if (text.dwSize == 0 || static_cast<const char*>(text.pData)[0] == '\0')
            return S_OK;
        std::vector<std::shared_ptr<ITTSNotifySink>> to;
        for (const auto& [key, sink] : sinks_)
            to.push_back(sink);
        const QWORD stamp = sapi4::timestamp();
        port::post([to, stamp] {
            for (const auto& sink : to)
                sink->AudioStart(stamp);
            for (const auto& sink : to)
                sink->AudioStop(stamp);
        });
        return S_OK;
    }

    HRESULT AudioReset() override { return S_OK; }
};

class enumerator : public sapi4::modelist {
public:
    HRESULT Select(const GUID& id, std::shared_ptr<ITTSCentral>* out,
                   std::shared_ptr<IAudioMultiMediaDevice>) override
    {
        if (!out || id != modeid)
            return E_INVALIDARG;
        *out = std::make_shared<central>();
        return S_OK;
    }

protected:
    const std::vector<sapi4::mode>& modes() const override
    {
        static const std::vector<sapi4::mode> one = {{voicename, "silent", modeid}};
        return one;
    }
};

class voice : public TSpVoice {
public:
    voice() : alive_(std::make_shared<int>(0)) {}
    void setEventInterests(int) override {}
    void Speak(const std::u16string& text, int flags) override
    {
        if ((flags & SVSFPurgeBeforeSpeak) && text.empty())
            return;
        std::weak_ptr<int> alive = alive_;
        port::post([this, alive] {
            if (alive.expired())
                return;
            if (OnStartStream)
                OnStartStream();
            if (OnEndStream)
                OnEndStream();
        });
    }

private:
    std::shared_ptr<int> alive_;
};

}  // namespace

std::shared_ptr<ITTSEnum> createenum() { return std::make_shared<enumerator>(); }
std::shared_ptr<IAudioMultiMediaDevice> createaudiodest() { return std::make_shared<audio>(); }
std::unique_ptr<TSpVoice> createvoice() { return std::make_unique<voice>(); }

}  // namespace silent
