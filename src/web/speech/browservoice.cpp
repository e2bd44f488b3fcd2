// SPDX-License-Identifier: GPL-3.0-or-later
#include "browservoice.h"

#include "speech/accesskeys.h"

#include "platform/codepage.h"
#include "platform/errors.h"
#include "port/port.h"
#include "text/desktoptexts.h"

#include <emscripten.h>

#include <map>
#include <string>

namespace {

// Whether the browser has a voice at all.
EM_JS(int, browserhasvoice, (), {
    return typeof speechSynthesis !== 'undefined' && speechSynthesis.getVoices().length > 0 ? 1 : 0;
});

// Queues text (UTF-8) as utterance id; the page reports its start and end.
EM_JS(void, browserspeak, (int id, const char* text), {
    Module.vandrelSpeak && Module.vandrelSpeak(id, UTF8ToString(text));
});

EM_JS(void, browsercancel, (), {
    if (typeof speechSynthesis !== 'undefined')
        speechSynthesis.cancel();
});

class voice;
// The voice that owns each utterance still running or queued.
std::map<int, voice*> utterances;
int nextid = 1;

class voice : public TSpVoice {
public:
    ~voice() override
    {
        for (auto it = utterances.begin(); it != utterances.end();)
            it = it->second == this ? utterances.erase(it) : std::next(it);
    }

    void setEventInterests(int) override
    {
        if (!browserhasvoice())
            throw vdrerror(desktoptexts::text(desktoptexts::novoice));
    }

    void Speak(const std::u16string& text, int flags) override
    {
        if (flags & SVSFPurgeBeforeSpeak)
            purge();
        if (text.empty() && (flags & SVSFPurgeBeforeSpeak))
            return;
        // A plain text is a caption or a line of the screen: its access-key marks are not read.
        const std::string utf8 = codepage::utf16toutf8(text);
        const std::string spoken = (flags & SVSFIsXML) ? withouttags(utf8) : speakable(utf8);
        const int id = nextid++;
        utterances[id] = this;
        browserspeak(id, spoken.c_str());
    }

    void started(int) { if (OnStartStream) OnStartStream(); }
    void ended(int) { if (OnEndStream) OnEndStream(); }

private:
    // Every utterance of this voice ends now; what the browser says of them later is ignored.
    void purge()
    {
        int ending = 0;
        for (auto it = utterances.begin(); it != utterances.end();) {
            if (it->second == this) {
                it = utterances.erase(it);
                ++ending;
            } else {
                ++it;
            }
        }
        browsercancel();
        for (int i = 0; i < ending; ++i)
            port::post([this] { ended(0); });
    }
};

}  // namespace

namespace browservoice {

std::unique_ptr<TSpVoice> createvoice()
{
    return std::make_unique<voice>();
}

void utterance(int id, bool ended)
{
    // Handled on the core's thread, in order with everything else that arrives.
    port::post([id, ended] {
        const auto it = utterances.find(id);
        if (it == utterances.end())
            return;
        voice* owner = it->second;
        if (ended) {
            utterances.erase(it);
            owner->ended(id);
        } else {
            owner->started(id);
        }
    });
}

}  // namespace browservoice
