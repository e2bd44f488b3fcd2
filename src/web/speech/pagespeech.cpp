// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagespeech.h"

#include "speech/accesskeys.h"
#include "speech/simplecentral.h"

#include "platform/codepage.h"
#include "port/port.h"

#include <emscripten.h>

#include <chrono>
#include <map>

namespace pagespeech {
namespace {

EM_JS(void, pagespeak, (int id, const char* text, const char* voice, int speed, int pitch, double gain), {
    Module.vandrelSpeech.speak(id, UTF8ToString(text), UTF8ToString(voice), speed, pitch, gain);
});
EM_JS(void, pagereset, (), {
    Module.vandrelSpeech.reset();
});

// The longest TextData waits for the first samples of a text said from silence.
constexpr auto startbound = std::chrono::milliseconds(250);

std::vector<sapi4::mode> listmodes()
{
    std::vector<sapi4::mode> modes;
    const std::pair<const char*, const char*> languages[] = {
        {"Czech", "cs"}, {"Slovak", "sk"}, {"English (Great Britain)", "en"}};
    const std::pair<const char*, const char*> variants[] = {
        {"", ""}, {"female2", "f2"}, {"male3", "m3"}, {"klatt", "klatt"}};
    for (const auto& [language, code] : languages)
        for (const auto& [label, file] : variants) {
            sapi4::mode md;
            md.name = codepage::fromutf8(std::string(language) + (*label ? " " : "") + label);
            md.voice = std::string(code) + (*file ? "+" : "") + file;
            md.id = sapi4::stableid("eSWb", md.name, static_cast<int>(modes.size()));
            modes.push_back(std::move(md));
        }
    return modes;
}

const std::vector<sapi4::mode>& modes()
{
    static const std::vector<sapi4::mode> all = listmodes();
    return all;
}

class central;
// The mode whose audio runs now, if any; texts of one mode at a time reach the page.
central* owner = nullptr;
bool active = false;
int nextid = 1;
struct progress {
    bool started = false;
    bool synthesised = false;
};
std::map<int, progress> texts;

void tosinks(const std::map<DWORD, std::shared_ptr<ITTSNotifySink>>& sinks, bool start)
{
    const QWORD stamp = sapi4::timestamp();
    for (const auto& [key, sink] : sinks) {
        auto s = sink;
        port::post([s, start, stamp] { start ? s->AudioStart(stamp) : s->AudioStop(stamp); });
    }
}

class audio : public IAudioMultiMediaDevice {
public:
    // The page plays speech through its own output, beside the sounds.
    void setoutput(TDXSound*) override {}
};

class central : public sapi4::simplecentral {
public:
    explicit central(std::string voice) : voice_(std::move(voice)) {}

    ~central() override
    {
        if (owner == this)
            silence();
    }

    HRESULT TextData(int charset, DWORD, SDATA text, ITTSBufNotifySink*, const GUID&) override
    {
        std::string bytes;
        if (!sapi4::textdata(charset, text, bytes))
            return E_INVALIDARG;
        // Another mode's audio still runs: it ends here.
        if (owner && owner != this)
            owner->silence();
        owner = this;
        const int id = nextid++;
        texts[id] = {};
        const bool fromsilence = !active;
        pagespeak(id, speakable(codepage::toutf8(bytes)).c_str(), voice_.c_str(), static_cast<int>(speed_), pitch_,
                  (volume_ & 0xFFFF) / 65535.0);
        // From silence: return once the text's first samples are out, so its AudioStart is queued.
        const auto until = std::chrono::steady_clock::now() + startbound;
        while (fromsilence && owner == this && texts.count(id) && !texts[id].started && !texts[id].synthesised &&
               std::chrono::steady_clock::now() < until)
            port::current().wait(true, 10);
        return S_OK;
    }

    HRESULT AudioReset() override
    {
        if (owner == this)
            silence();
        return S_OK;
    }

    // The page's audio started or ran out.
    void audio(bool start) { tosinks(sinks_, start); }

protected:
    void leaving(const std::shared_ptr<ITTSNotifySink>& sink) override
    {
        if (active && owner == this)
            tosinks({{0, sink}}, false);
    }

private:
    // Everything queued ends now; the sinks hear AudioStop if audio ran.
    void silence()
    {
        pagereset();
        texts.clear();
        if (active)
            tosinks(sinks_, false);
        active = false;
        owner = nullptr;
    }

    std::string voice_;
};

class enumerator : public sapi4::modelist {
public:
    HRESULT Select(const GUID& id, std::shared_ptr<ITTSCentral>* out, std::shared_ptr<IAudioMultiMediaDevice>) override
    {
        if (!out)
            return E_INVALIDARG;
        for (const auto& md : modes())
            if (md.id == id) {
                *out = std::make_shared<central>(md.voice);
                return S_OK;
            }
        return E_INVALIDARG;
    }

protected:
    const std::vector<sapi4::mode>& modes() const override { return pagespeech::modes(); }
};

}  // namespace

std::shared_ptr<ITTSEnum> createenum() { return std::make_shared<enumerator>(); }
std::shared_ptr<IAudioMultiMediaDevice> createaudiodest() { return std::make_shared<audio>(); }

void report(int id, event what)
{
    // Handled on the core's thread, in order with everything else that arrives; reports of texts
    // that a reset has dropped are late and change nothing.
    port::post([id, what] {
        const auto it = texts.find(id);
        if (it == texts.end() || !owner)
            return;
        switch (what) {
        case event::started:
            it->second.started = true;
            if (!active) {
                active = true;
                owner->audio(true);
            }
            break;
        case event::synthesised:
            it->second.synthesised = true;
            break;
        case event::drained:
            texts.erase(texts.begin(), std::next(it));
            if (active) {
                active = false;
                owner->audio(false);
            }
            break;
        }
    });
}

}  // namespace pagespeech
