// SPDX-License-Identifier: GPL-3.0-or-later
#include "voicechoice.h"

#include "sapi5.h"
#include "service.h"
#include "ttsvar.h"

#include "platform/errors.h"
#include "platform/messages.h"
#include "text/resourcelocalizer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

using speech::voiceready;

namespace voicechoice {

std::vector<std::string> voices;
int chosen = -1;
slider sliders[3];
bool tuning = false;
bool voicedlgopen = false;

namespace {

std::function<void()> watcher;
std::function<bool()> activewatch;

void changed()
{
    if (watcher)
        watcher();
}


// Cuts off what the voice says before a control of the active dialog speaks.
void cutoff()
{
    if (ttscentral)
        sapi4::check(ttscentral->AudioReset(), "AudioReset");
}

// A slider's position given to the voice as the engine's tag, and said in the active dialog.
void applied(which s)
{
    if (!ttscentral)
        return;
    static const char* const tags[] = {"Pit", "Spd", "Vol"};
    static const long long multipliers[] = {1, 1, 256};
    cutoff();
    const std::string text =
        std::string("\\") + tags[s] + "=" + std::to_string(sliders[s].value * multipliers[s]) + "\\";
    sapi4::check(ttscentral->Inject(text.c_str()), "Inject");
    if (dialogactive())
        speakwait(std::to_string(sliders[s].value));
}

// Moves the position within the range; a move is shown, then applied.
void place(which s, int v)
{
    slider& k = sliders[s];
    const int within = std::clamp(v, k.minimum, k.maximum);
    if (within == k.value) {
        changed();
        return;
    }
    k.value = within;
    changed();
    applied(s);
}

std::string chosentext()
{
    return chosen >= 0 && chosen < static_cast<int>(voices.size()) ? voices[chosen] : std::string();
}

}  // namespace

void reset()
{
    voices.clear();
    chosen = -1;
    for (slider& s : sliders)
        s = slider{};
    tuning = false;
    voicedlgopen = false;
}

void onchange(std::function<void()> f)
{
    watcher = std::move(f);
}

void onactive(std::function<bool()> f)
{
    activewatch = std::move(f);
}

bool dialogactive()
{
    return activewatch && activewatch();
}

void choose(int row)
{
    chosen = row;
    changed();
}

void settuning(bool usable)
{
    tuning = usable;
    changed();
}

void setmaximum(which s, int v)
{
    slider& k = sliders[s];
    k.maximum = v;
    k.minimum = std::min(k.minimum, v);
    place(s, k.value);
}

void setminimum(which s, int v)
{
    slider& k = sliders[s];
    k.minimum = v;
    k.maximum = std::max(k.maximum, v);
    place(s, k.value);
}

void setvalue(which s, int v)
{
    place(s, v);
}

void userchoose(int row)
{
    if (row == chosen)
        return;
    choose(row);
    voicelistClick();
}

void usermove(which s, int v)
{
    place(s, v);
}

std::string listlabel()
{
    return message(12);
}

std::string sliderlabel(which s)
{
    return message(13 + s);
}

void FormActivate()
{
    speakwait(message(11));
    speakwait(listlabel() + " " + chosentext());
    voicedlgopen = true;
}

void voicelistEnter()
{
    if (!voicedlgopen)
        return;
    if (dialogactive())
        cutoff();
    speakwait(listlabel() + " " + chosentext());
}

void sliderEnter(which s)
{
    if (dialogactive())
        cutoff();
    speakwait(sliderlabel(s) + " " + std::to_string(sliders[s].value));
}

void buttonEnter(const std::string& caption)
{
    if (dialogactive())
        cutoff();
    speakwait(caption);
}

void closed()
{
    voicedlgopen = false;
}

}  // namespace voicechoice

namespace {

using voicechoice::which;

int sliderint(std::uint64_t v)
{
    return static_cast<int>(std::min<std::uint64_t>(v, INT_MAX));
}

// Maximum, minimum and position in this order, as the engine gives them: each step may move the
// position, and each move is applied to the voice.
void setslider(which s, std::uint64_t max, std::uint64_t min, std::uint64_t current)
{
    voicechoice::setmaximum(s, sliderint(max));
    voicechoice::setminimum(s, sliderint(min));
    voicechoice::setvalue(s, sliderint(current));
}

void setticks(which s, std::uint64_t max, std::uint64_t min)
{
    // Rounded to the nearest, halves to even.
    const double spacing = std::nearbyint((static_cast<double>(max) - static_cast<double>(min)) / 10.0);
    voicechoice::sliders[s].tick = static_cast<int>(std::clamp(spacing, 0.0, static_cast<double>(INT_MAX)));
}

// Reads one attribute's range by setting it to its extremes: the engine clamps what it cannot
// take. False when the engine does not implement the attribute.
template <class T, class Get, class Set>
bool proberange(Get get, Set set, T top, T& current, T& min, T& max)
{
    if (get(&current) == E_NOTIMPL)
        return false;
    if (set(current) == E_NOTIMPL)
        return false;
    // Other failure codes are no reason to stop: the values read stand as they are.
    set(T(0));
    get(&min);
    set(top);
    get(&max);
    set(current);
    return true;
}

}  // namespace

void listvoices()
{
    voicechoice::voices.clear();
    voicechoice::chosen = -1;
    if (!ttsenum) {
        voicechoice::choose(-1);
        return;
    }
    sapi4::check(ttsenum->Reset(), "Reset");
    for (;;) {
        TTSMODEINFO info;
        DWORD fetched = 0;
        const HRESULT hr = ttsenum->Next(1, &info, &fetched);
        sapi4::check(hr, "Next");
        if (fetched == 0)
            break;
        info.szModeName[sizeof info.szModeName - 1] = '\0';
        voicechoice::voices.push_back(info.szModeName);
    }
    if (voicechoice::voices.empty()) {
        voicechoice::choose(-1);
        return;
    }
    const auto jakub = std::find(voicechoice::voices.begin(), voicechoice::voices.end(), "Jakub");
    voicechoice::choose(jakub == voicechoice::voices.end() ? 0
                                                           : static_cast<int>(jakub - voicechoice::voices.begin()));
    voicelistClick();
}

void voicelistClick()
{
    if (!ttsenum)
        return;
    const int index = voicechoice::chosen;
    if (index < 0)
        return;
    const bool active = voicechoice::dialogactive();
    if (active && ttscentral)
        sapi4::check(ttscentral->AudioReset(), "AudioReset");
    sapi4::check(ttsenum->Reset(), "Reset");
    TTSMODEINFO info;
    for (int i = 0; i <= index; ++i) {
        DWORD fetched = 0;
        sapi4::check(ttsenum->Next(1, &info, &fetched), "Next");
        if (fetched == 0)
            throw vdrerror("The SAPI 4 engine no longer has the voice " + voicechoice::voices[index]);
    }
    ttsmodeinfo = std::make_unique<TTSMODEINFO>(info);
    if (active)
        speakwait(voicechoice::voices[index]);
}

void selectvoice()
{
    // Nothing to select without an engine or a chosen mode.
    if (!ttsenum || !ttsmodeinfo)
        return;
    if (voiceready && ttscentral)
        sapi4::check(ttscentral->UnRegister(notifykey), "UnRegister");
    bufnotifysink = nullptr;
    ttscentral.reset();
    ttsattributes.reset();
    sapi4::check(ttsenum->Select(ttsmodeinfo->gModeID, &ttscentral, audiodest), "Select");
    voiceready = true;
    sapi4::check(ttscentral->QueryInterface(IID_ITTSAttributesA, &ttsattributes), "QueryInterface");
    ITTSAttributes& a = *ttsattributes;

    DWORD speed = 0, speedmin = 0, speedmax = 0;
    if (proberange<DWORD>([&](DWORD* v) { return a.SpeedGet(v); }, [&](DWORD v) { return a.SpeedSet(v); },
                          0xFFFFFFFFu, speed, speedmin, speedmax)) {
        setslider(voicechoice::speed, speedmax, speedmin, speed);
        setticks(voicechoice::speed, speedmax, speedmin);
    }
    WORD pitch = 0, pitchmin = 0, pitchmax = 0;
    if (proberange<WORD>([&](WORD* v) { return a.PitchGet(v); }, [&](WORD v) { return a.PitchSet(v); },
                         0xFFFF, pitch, pitchmin, pitchmax)) {
        setslider(voicechoice::pitch, pitchmax, pitchmin, pitch);
        setticks(voicechoice::pitch, pitchmax, pitchmin);
    }
    DWORD volume = 0, volumemin = 0, volumemax = 0;
    if (proberange<DWORD>([&](DWORD* v) { return a.VolumeGet(v); }, [&](DWORD v) { return a.VolumeSet(v); },
                          0xFFFFFFFFu, volume, volumemin, volumemax)) {
        // The high byte of the left channel: 0 to 255 on a full-range engine.
        auto highbyte = [](DWORD v) { return (v >> 8) & 0xFF; };
        setslider(voicechoice::volume, highbyte(volumemax), highbyte(volumemin), highbyte(volume));
    }
    voicechoice::settuning(true);
    sapi4::check(ttscentral->Register(ttsnotifysink, IID_ITTSNotifySinkA, &notifykey), "Register");
}

namespace {
// The SAPI 5 voice, and how many times the voices have been made: a report due for an earlier
// making is dropped.
std::unique_ptr<TSpVoice> voice5;
int made = 0;
}  // namespace

void openvoices(const std::function<bool()>& allowed, const std::function<void(const std::exception&)>& report)
{
    auto reported = [report](const std::exception_ptr& e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            report(x);
        } catch (const runaborted&) {
            // The program is ending: nothing to report.
        }
    };
    const int making = ++made;
    try {
        voice5 = sapi5::create();
        if (!voice5)
            throw vdrerror("There is no SAPI 5 voice on this machine");
        speech::voice5 = voice5.get();
        voice5->OnStartStream = [] { voice5StartStream(); };
        voice5->OnEndStream = [] { voice5EndStream(); };
    } catch (...) {
        reported(std::current_exception());
    }
    ttsnotifysink = std::make_shared<TTTSNotifySink>();
    std::exception_ptr listerror;
    try {
        speech::voiceallowed = allowed();
        if (speech::voiceallowed)
            listvoices();
    } catch (...) {
        listerror = std::current_exception();
    }
    sapi5::whenready([making, listerror, reported] {
        if (making != made)
            return;
        if (voice5) {
            try {
                voice5->setEventInterests(SVEAllEvents);
            } catch (...) {
                reported(std::current_exception());
            }
        }
        if (listerror)
            reported(listerror);
    });
}

void closevoices()
{
    ++made;
    if (speech::voice5 == voice5.get())
        speech::voice5 = nullptr;
    voice5.reset();
}
