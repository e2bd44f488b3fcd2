// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound.h"

#include "clock.h"
#include "errors.h"
#include "places.h"

#include <AL/al.h>
#include <AL/alc.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#else
#include "alsoftext.h"
#endif

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <future>
#include <mutex>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#include <stdexcept>
#include <thread>
#include <utility>

namespace {

// Mixing period of the default device: 1/375 s, 128 frames at 48 kHz, as the configuration asks.
constexpr ALCint refreshrate = 375;
// Frames a waiting play on the loopback output mixes at a time.
constexpr int waitchunk = 64;
// How long a waiting play on a device may outlast its wave before it gives up on the device.
constexpr auto devicegrace = std::chrono::milliseconds(1000);
// How often an awake device's sources are looked at while one of them sounds.
constexpr auto quietcheck = std::chrono::milliseconds(100);
// The configuration written for OpenAL Soft, removed once the device has read it.
std::string configfile;

// True when the user's own OpenAL Soft configuration chooses its back-ends.
bool userchoosesdrivers()
{
    if (std::getenv("ALSOFT_DRIVERS"))
        return true;
    std::vector<std::string> files{"/etc/openal/alsoft.conf"};
    const char* dirs = std::getenv("XDG_CONFIG_DIRS");
    const std::string dirlist = dirs && *dirs ? dirs : "/etc/xdg";
    for (std::size_t at = 0; at <= dirlist.size();) {
        const std::size_t end = std::min(dirlist.find(':', at), dirlist.size());
        if (end > at)
            files.push_back(dirlist.substr(at, end - at) + "/alsoft.conf");
        at = end + 1;
    }
    files.push_back(places::home() + "/.alsoftrc");
    files.push_back(places::xdgfolder("XDG_CONFIG_HOME", ".config") + "/alsoft.conf");
    for (const std::string& file : files) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            std::size_t at = line.find_first_not_of(" \t");
            if (at == std::string::npos || line.compare(at, 7, "drivers") != 0)
                continue;
            at = line.find_first_not_of(" \t", at + 7);
            if (at != std::string::npos && line[at] == '=')
                return true;
        }
    }
    return false;
}

// A PulseAudio server (PipeWire's included) with its socket in place.
bool pulseserverthere()
{
    if (const char* server = std::getenv("PULSE_SERVER"); server && *server)
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat st {};
    return runtime && *runtime && stat((std::string(runtime) + "/pulse/native").c_str(), &st) == 0 &&
           S_ISSOCK(st.st_mode);
}

// The libraries under OpenAL Soft print every back-end they fail to open (ALSA a screenful on a
// machine without a sound card); the program says in one line that it has no device instead.
// ALSA is loaded here first so that its error handler can be set; OpenAL Soft's own log is
// left on when the user asks for it.
void nothing(const char*, int, const char*, int, const char*, ...) {}

void quietlibraries()
{
    setenv("ALSOFT_LOGLEVEL", "0", 0);
#ifdef __EMSCRIPTEN__  // a web page's OpenAL is no library over ALSA
    return;
#endif
    using handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa)
        return;
    if (auto* sethandler = reinterpret_cast<int (*)(handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        sethandler(nothing);
}

// OpenAL Soft 1.19 sizes a device's buffer from its configuration, not from ALC_REFRESH. Unless
// the user points it at a configuration of their own, give it one with four periods of 128
// frames (about 11 ms at 48 kHz), so speech and notes start and stop at once. OpenAL Soft also
// probes its back-ends in a fixed order, JACK's first, loading and trying each until one answers:
// when a PulseAudio server is there and the user has not chosen, it is asked for first, the
// others staying behind it in case it fails. The file is read when the library first starts, so
// this runs before the first OpenAL call.
void writeconfig()
{
    quietlibraries();
    if (std::getenv("ALSOFT_CONF"))
        return;
    char path[] = "/tmp/vandrel-alsoft-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        return;
    std::string text = "[general]\nperiod_size = 128\nperiods = 4\n";
    if (pulseserverthere() && !userchoosesdrivers())
        text += "drivers = pulse,\n";
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    if (written)
        setenv("ALSOFT_CONF", path, 0);
    // The file may go once the library has read it, when the device opens.
    configfile = written ? path : "";
    if (!written)
        unlink(path);
}

// The system's default device and its context, or nulls.
struct opened {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

opened opendefault()
{
    opened o;
    o.device = alcOpenDevice(nullptr);
    if (!configfile.empty()) {
        unlink(configfile.c_str());
        configfile.clear();
    }
    if (!o.device)
        return o;
    const ALCint attributes[] = {ALC_REFRESH, refreshrate, 0};
    o.context = alcCreateContext(o.device, attributes);
    // An OpenAL that takes no mixing period (emscripten's, over Web Audio) is asked for none.
    if (!o.context)
        o.context = alcCreateContext(o.device, nullptr);
    if (!o.context) {
        alcCloseDevice(o.device);
        o.device = nullptr;
    }
    return o;
}

void closeopened(const opened& o)
{
    if (o.context)
        alcDestroyContext(o.context);
    if (o.device)
        alcCloseDevice(o.device);
}

// The default device being opened by prepare(); closed at exit when nothing took it.
struct pendingdevice {
    std::future<opened> device;
    ~pendingdevice()
    {
        if (device.valid())
            closeopened(device.get());
    }
} opening;

void checkal(const std::string& what)
{
    if (const ALenum e = alGetError(); e != AL_NO_ERROR)
        throw vdrerror(what + " (OpenAL error " + std::to_string(e) + ")");
}

// Pauses a device once none of its sources has sounded for the quiet period, and resumes it on
// the next wake(). Paused, OpenAL Soft stops its mixer thread and corks the sound server's
// stream, so nothing in the program runs until then. The watching thread sleeps without a
// timeout while the device is paused; awake, it looks at the sources a few times a second.
class sleeper {
public:
    sleeper(ALCdevice* device, ALCcontext* context, std::chrono::milliseconds quiet)
        : device_(device), context_(context), quiet_(quiet), lastheard_(clock::now())
    {
        // Only looked up where the extensions are: another OpenAL complains of unknown names.
        if (!alcIsExtensionPresent(device, "ALC_SOFT_pause_device"))
            return;
        pause_ = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device, "alcDevicePauseSOFT"));
        resume_ = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device, "alcDeviceResumeSOFT"));
        if (!pause_ || !resume_)
            return;
#ifdef __EMSCRIPTEN__
        // A web page has no thread to watch with: the program's loop looks instead (look()).
        polled_ = true;
#else
        if (alcIsExtensionPresent(nullptr, "ALC_EXT_thread_local_context"))
            setthreadcontext_ =
                reinterpret_cast<PFNALCSETTHREADCONTEXTPROC>(alcGetProcAddress(nullptr, "alcSetThreadContext"));
        if (setthreadcontext_)
            watcher_ = std::thread([this] { run(); });
#endif
    }

    ~sleeper()
    {
        {
            std::lock_guard lock(m_);
            quit_ = true;
        }
        changed_.notify_all();
        if (watcher_.joinable())
            watcher_.join();
        if (asleep_)
            resume_(device_);
    }

    void add(ALuint source)
    {
        std::lock_guard lock(m_);
        sources_.push_back(source);
    }

    void remove(ALuint source)
    {
        std::lock_guard lock(m_);
        std::erase(sources_, source);
    }

    void wake()
    {
        std::lock_guard lock(m_);
        lastheard_ = clock::now();
        if (!asleep_)
            return;
        resume_(device_);
        asleep_ = false;
        nextlook_ = lastheard_ + quiet_;
        changed_.notify_all();
    }

    bool asleep() const
    {
        std::lock_guard lock(m_);
        return asleep_;
    }

    // Where no thread watches: pauses the device once it has been quiet for the quiet period.
    // The milliseconds until the next look is due; -1 when none is (asleep, or watched).
    int look()
    {
        std::lock_guard lock(m_);
        if (!polled_ || asleep_)
            return -1;
        const auto now = clock::now();
        if (sounding()) {
            lastheard_ = now;
            return static_cast<int>(quietcheck.count());
        }
        if (now - lastheard_ >= quiet_) {
            pause_(device_);
            asleep_ = true;
            return -1;
        }
        return 1 + static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(lastheard_ + quiet_ - now).count());
    }

private:
    using clock = std::chrono::steady_clock;

    void run()
    {
#ifndef __EMSCRIPTEN__  // no such thread in a web page
        pthread_setname_np(pthread_self(), "sound-quiet");
#endif
        // This thread's own current context, so it never changes the one the other threads use.
        setthreadcontext_(context_);
        std::unique_lock lock(m_);
        while (!quit_) {
            if (asleep_) {
                changed_.wait(lock, [this] { return quit_ || !asleep_; });
                continue;
            }
            // Looks again when the quiet period may have run out, and while a sound plays a
            // few times a second, so the device pauses soon after the last sound.
            changed_.wait_until(lock, nextlook_, [this] { return quit_; });
            if (quit_)
                break;
            const auto now = clock::now();
            if (sounding()) {
                lastheard_ = now;
                nextlook_ = now + quietcheck;
            } else if (now - lastheard_ >= quiet_) {
                pause_(device_);
                asleep_ = true;
            } else {
                nextlook_ = lastheard_ + quiet_;
            }
        }
        setthreadcontext_(nullptr);
    }

    // Caller holds m_.
    bool sounding() const
    {
        for (const ALuint source : sources_) {
            ALint state = AL_STOPPED;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            if (state == AL_PLAYING)
                return true;
        }
        return false;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    const std::chrono::milliseconds quiet_;
    LPALCDEVICEPAUSESOFT pause_ = nullptr;
    LPALCDEVICERESUMESOFT resume_ = nullptr;
    PFNALCSETTHREADCONTEXTPROC setthreadcontext_ = nullptr;
    mutable std::mutex m_;
    std::condition_variable changed_;
    bool quit_ = false;
    bool asleep_ = false;
    bool polled_ = false;
    clock::time_point lastheard_, nextlook_ = clock::now();
    std::vector<ALuint> sources_;
    std::thread watcher_;
};

}  // namespace

struct TDXSound::impl {
    kind k = kind::silent;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    int rate = 0;
    LPALCRENDERSAMPLESSOFT rendersamples = nullptr;
    std::vector<float> recorded;
    // Devices only; stopped before the context goes.
    std::unique_ptr<sleeper> sleep;

    ~impl()
    {
        sleep.reset();
        if (context) {
            if (alcGetCurrentContext() == context)
                alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }

    // Finishes an opened device: the context, and sound that no distance or direction changes.
    bool start(const ALCint* attributes)
    {
        context = alcCreateContext(device, attributes);
        return finish();
    }

    bool finish()
    {
        if (!context || !alcMakeContextCurrent(context))
            return false;
        alDistanceModel(AL_NONE);
        ALCint r = 0;
        alcGetIntegerv(device, ALC_FREQUENCY, 1, &r);
        rate = r;
        return alGetError() == AL_NO_ERROR;
    }

    void use() const
    {
        if (context && alcGetCurrentContext() != context)
            alcMakeContextCurrent(context);
    }
};

TDXSound::TDXSound(std::unique_ptr<impl> p) : d(std::move(p)) {}
TDXSound::~TDXSound() = default;

void TDXSound::prepare()
{
    if (opening.device.valid())
        return;
    writeconfig();
    opening.device = std::async(std::launch::async, opendefault);
}

void TDXSound::dropprepared()
{
    if (opening.device.valid())
        closeopened(opening.device.get());
}

std::unique_ptr<TDXSound> TDXSound::open(std::chrono::milliseconds quiet)
{
    opened o;
    if (opening.device.valid()) {
        o = opening.device.get();
    } else {
        writeconfig();
        o = opendefault();
    }
    if (!o.device)
        return opensilent();
    auto p = std::make_unique<impl>();
    p->device = o.device;
    p->context = o.context;
    if (!p->finish())
        return opensilent();
    p->k = kind::device;
    p->sleep = std::make_unique<sleeper>(p->device, p->context, quiet);
    return std::unique_ptr<TDXSound>(new TDXSound(std::move(p)));
}

std::unique_ptr<TDXSound> TDXSound::opensilent()
{
    return std::unique_ptr<TDXSound>(new TDXSound(std::make_unique<impl>()));
}

std::unique_ptr<TDXSound> TDXSound::openloopback(int rate)
{
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        throw vdrerror("The OpenAL library has no loopback device");
    auto opendevice = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto p = std::make_unique<impl>();
    p->rendersamples =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!opendevice || !supported || !p->rendersamples)
        throw vdrerror("The OpenAL library has no loopback device");
    p->device = opendevice(nullptr);
    if (!p->device || !supported(p->device, rate, ALC_MONO_SOFT, ALC_FLOAT_SOFT))
        throw vdrerror("The OpenAL loopback device cannot mix mono floats at " +
                       std::to_string(rate) + " Hz");
    // Without the limiter the mix is exactly the sum of the sources, which tests measure.
    const ALCint attributes[] = {ALC_FREQUENCY,          rate,        ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_MONO_SOFT,          ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,   0};
    if (!p->start(attributes))
        throw vdrerror("The OpenAL loopback device cannot be started");
    p->k = kind::loopback;
    return std::unique_ptr<TDXSound>(new TDXSound(std::move(p)));
}

TDXSound::kind TDXSound::mode() const { return d->k; }
int TDXSound::rate() const { return d->rate; }

void TDXSound::render(int frames)
{
    if (d->k != kind::loopback)
        throw std::logic_error("render needs a loopback output");
    if (frames <= 0)
        return;
    d->use();
    const std::size_t old = d->recorded.size();
    d->recorded.resize(old + static_cast<std::size_t>(frames));
    d->rendersamples(d->device, d->recorded.data() + old, frames);
}

std::vector<float> TDXSound::take()
{
    if (d->k != kind::loopback)
        throw std::logic_error("take needs a loopback output");
    return std::exchange(d->recorded, {});
}

bool TDXSound::makecurrent() const
{
    d->use();
    return d->context != nullptr;
}

unsigned int TDXSound::newsource()
{
    d->use();
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        return 0;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    if (d->sleep)
        d->sleep->add(source);
    return source;
}

void TDXSound::deletesource(unsigned int source)
{
    if (!source)
        return;
    d->use();
    if (d->sleep)
        d->sleep->remove(source);
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    alDeleteSources(1, &source);
}

void TDXSound::wake()
{
    if (d->sleep)
        d->sleep->wake();
}

bool TDXSound::asleep() const { return d->sleep && d->sleep->asleep(); }

int TDXSound::rest()
{
    return d->sleep ? d->sleep->look() : -1;
}

TWaveCollectionItem::TWaveCollectionItem(TDXSound& output, const wavebank::wave& w)
    : output_(output),
      name_(w.name),
      rate_(w.rate),
      cycles_(w.cycles),
      length_(static_cast<std::uint32_t>(w.samples.size())),
      looped_(w.looped),
      frequency_(static_cast<int>(w.frequency)),
      volume_(w.volume)
{
    if (output_.d->k == TDXSound::kind::silent)
        return;
    output_.d->use();
    alGetError();
    alGenBuffers(1, &buffer_);
    checkal("Cannot make a sound buffer for wave " + name_);
    alBufferData(buffer_, AL_FORMAT_MONO16, w.samples.data(),
                 static_cast<ALsizei>(w.samples.size() * sizeof(std::int16_t)),
                 static_cast<ALsizei>(w.rate));
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer_);
        throw vdrerror("Cannot load wave " + name_ + " into a sound buffer");
    }
}

TWaveCollectionItem::~TWaveCollectionItem()
{
    if (!buffer_)
        return;
    output_.deletesource(source_);
    output_.d->use();
    alDeleteBuffers(1, &buffer_);
}

void TWaveCollectionItem::applyto(unsigned int source) const
{
    alSourcef(source, AL_PITCH, static_cast<float>(frequency_) / static_cast<float>(rate_));
    alSourcef(source, AL_GAIN,
              volume_ <= -10000 ? 0.0f : static_cast<float>(std::pow(10.0, volume_ / 2000.0)));
}

void TWaveCollectionItem::setlooped(bool on)
{
    looped_ = on;
    if (source_) {
        output_.d->use();
        alSourcei(source_, AL_LOOPING, on ? AL_TRUE : AL_FALSE);
    }
}

void TWaveCollectionItem::setfrequency(int hz)
{
    const long long top = static_cast<long long>(rate_) * wavebank::maxpitch;
    frequency_ = static_cast<int>(std::clamp<long long>(hz, 1, top));
    if (source_) {
        output_.d->use();
        applyto(source_);
    }
}

void TWaveCollectionItem::setvolume(int mb)
{
    volume_ = std::clamp(mb, -10000, 0);
    if (source_) {
        output_.d->use();
        applyto(source_);
    }
}

int TWaveCollectionItem::durationms() const
{
    return static_cast<int>((static_cast<long long>(length_) * 1000 + frequency_ - 1) / frequency_);
}

void TWaveCollectionItem::play(bool wait)
{
    TDXSound::impl& out = *output_.d;
    if (out.k == TDXSound::kind::silent) {
        const auto pass = std::chrono::milliseconds(durationms());
        silentlooping_ = looped_ && !wait;
        silentuntil_ = std::chrono::steady_clock::now() + pass;
        if (wait) {
            vclock::sleep(durationms());
            silentuntil_ = {};
        }
        return;
    }

    if (!source_) {
        source_ = output_.newsource();
        if (!source_)
            throw vdrerror("No sound source is free to play wave " + name_);
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
    }
    out.use();
    alGetError();
    applyto(source_);
    // A waiting play sounds one pass; only a play that returns at once may loop.
    alSourcei(source_, AL_LOOPING, looped_ && !wait ? AL_TRUE : AL_FALSE);
    alSourceRewind(source_);
    output_.wake();
    alSourcePlay(source_);
    checkal("Cannot play wave " + name_);
    if (!wait)
        return;

    if (out.k == TDXSound::kind::loopback) {
        // Virtual time: mix until the wave ends, bounded by its length in case the mixer stalls.
        const long long bound =
            static_cast<long long>(length_) * out.rate / frequency_ + 4LL * waitchunk;
        for (long long mixed = 0; playing() && mixed < bound; mixed += waitchunk)
            output_.render(waitchunk);
        stop();
    } else if (!vclock::fast()) {
        // Real time, polled gently; a device that stops mixing cannot hold the program for long.
        const auto deadline = std::chrono::steady_clock::now() +
                              std::chrono::milliseconds(durationms()) + devicegrace;
        while (playing() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        stop();
    }
}

void TWaveCollectionItem::stop()
{
    silentuntil_ = {};
    silentlooping_ = false;
    if (source_) {
        output_.d->use();
        alSourceStop(source_);
    }
}

bool TWaveCollectionItem::playing() const
{
    if (output_.d->k == TDXSound::kind::silent)
        return silentlooping_ || std::chrono::steady_clock::now() < silentuntil_;
    if (!source_)
        return false;
    output_.d->use();
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

TDXWaveList::TDXWaveList(TDXSound& output) : output_(output) {}

TDXWaveList::~TDXWaveList() = default;

void TDXWaveList::load(const std::string& path) { assign(wavebank::read(path)); }

void TDXWaveList::assign(const std::vector<wavebank::wave>& waves)
{
    wavebank::check(waves);
    std::vector<std::unique_ptr<TWaveCollectionItem>> fresh;
    fresh.reserve(waves.size());
    for (const wavebank::wave& w : waves)
        fresh.push_back(std::unique_ptr<TWaveCollectionItem>(new TWaveCollectionItem(output_, w)));
    items_ = std::move(fresh);
}

TWaveCollectionItem& TDXWaveList::find(std::string_view name)
{
    for (const auto& item : items_)
        if (wavebank::samename(item->name(), name))
            return *item;
    throw vdrerror("Wave not found: " + std::string(name));
}
