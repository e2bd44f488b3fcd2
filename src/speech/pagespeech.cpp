#include "pagespeech.h"

#include "accesskeys.h"

#include "platform/codepage.h"
#include "port/port.h"

#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>

namespace pagespeech {
namespace {

EM_JS(void, pagespeak, (int id, const char* text, const char* voice, int speed, int pitch, double gain), {
    Module.vandrelSpeech.speak(id, UTF8ToString(text), UTF8ToString(voice), speed, pitch, gain);
});
EM_JS(void, pagereset, (), {
    Module.vandrelSpeech.reset();
});

constexpr WORD pitchmax = 100;
constexpr DWORD speedmin = 80, speedmax = 450;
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

class central : public ITTSCentral, public ITTSAttributes, public std::enable_shared_from_this<central> {
public:
    explicit central(std::string voice) : voice_(std::move(voice)) {}

    ~central() override
    {
        if (owner == this)
            silence();
    }

    HRESULT Inject(const char* tag) override
    {
        std::string name;
        std::uint64_t value = 0;
        if (!sapi4::parsetag(tag, name, value))
            return E_INVALIDARG;
        if (name == "Pit")
            pitch_ = static_cast<WORD>(std::min<std::uint64_t>(value, pitchmax));
        else if (name == "Spd")
            speed_ = static_cast<DWORD>(std::clamp<std::uint64_t>(value, speedmin, speedmax));
        else {
            const auto channel = static_cast<DWORD>(std::min<std::uint64_t>(value, 0xFFFF));
            volume_ = channel | channel << 16;
        }
        return S_OK;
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

    HRESULT Register(std::shared_ptr<ITTSNotifySink> sink, const GUID& iid, DWORD* key) override
    {
        if (!sink || !key || iid != IID_ITTSNotifySinkA)
            return E_INVALIDARG;
        *key = nextkey_++;
        sinks_[*key] = std::move(sink);
        return S_OK;
    }

    HRESULT UnRegister(DWORD key) override
    {
        const auto it = sinks_.find(key);
        if (it == sinks_.end())
            return E_INVALIDARG;
        if (active && owner == this)
            tosinks({{key, it->second}}, false);
        sinks_.erase(it);
        return S_OK;
    }

    HRESULT QueryInterface(const GUID& iid, std::shared_ptr<ITTSAttributes>* out) override
    {
        if (!out || iid != IID_ITTSAttributesA)
            return E_NOINTERFACE;
        *out = std::shared_ptr<ITTSAttributes>(shared_from_this(), static_cast<ITTSAttributes*>(this));
        return S_OK;
    }

    HRESULT PitchGet(WORD* p) override { return p ? (*p = pitch_, S_OK) : E_INVALIDARG; }
    HRESULT PitchSet(WORD p) override { return pitch_ = std::min(p, pitchmax), S_OK; }
    HRESULT SpeedGet(DWORD* s) override { return s ? (*s = speed_, S_OK) : E_INVALIDARG; }
    HRESULT SpeedSet(DWORD s) override { return speed_ = std::clamp(s, speedmin, speedmax), S_OK; }
    HRESULT VolumeGet(DWORD* v) override { return v ? (*v = volume_, S_OK) : E_INVALIDARG; }
    HRESULT VolumeSet(DWORD v) override { return volume_ = v, S_OK; }

    // The page's audio started or ran out.
    void audio(bool start) { tosinks(sinks_, start); }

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
    WORD pitch_ = 50;
    DWORD speed_ = 175, volume_ = 0xFFFFFFFFu;
    std::map<DWORD, std::shared_ptr<ITTSNotifySink>> sinks_;
    DWORD nextkey_ = 1;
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
