// SPDX-License-Identifier: GPL-3.0-or-later
// Measures what a listener hears from talking programs on a desktop. Every sound goes to the
// PulseAudio null sink "bench"; a thread reads its monitor in 1 ms fragments and stamps each one
// as it arrives, so "heard" is the arrival of the first fragment above a threshold and "silent"
// is the arrival of the last one before a quiet stretch. Keys are typed through XTest, commands
// are started with fork and exec, each stamped just before.
//
// For each program given (LABEL EXE DIR: EXE runs in DIR): start to mapped window (with and
// without a speech daemon running), key to ear in
// its data-entry dialog (fresh and after a long silence), stop to silence, its memory and its
// threads while it waits. Then the same sink heard through speech-dispatcher (spd-say) and
// through the espeak-ng command, as references. Prints one table.
// bench/desktop.sh sets up the desktop this needs and runs it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <pulse/pulseaudio.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

using ns = std::int64_t;
constexpr ns msec = 1'000'000;
constexpr ns sec = 1000 * msec;

ns now()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * sec + t.tv_nsec;
}

void sleepfor(ns d)
{
    if (d > 0)
        std::this_thread::sleep_for(std::chrono::nanoseconds(d));
}

double ms(ns d) { return static_cast<double>(d) / msec; }

void progress(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::fputs("eartimer: ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
}

[[noreturn]] void die(const std::string& what)
{
    progress("%s", what.c_str());
    std::exit(1);
}

// The null sink's monitor, read on a thread of its own. Only the arrival times of audible
// fragments are kept: silence is the absence of one. The stream does not keep the sink awake, so
// module-suspend-on-idle suspends it after a silence as it would suspend a sound card.
class recorder {
public:
    static constexpr int rate = 48000;
    static constexpr std::uint32_t fragbytes = 2 * rate / 1000;  // 1 ms of S16LE mono
    static constexpr int threshold = 200;  // of 32767; the null sink's silence is 0

    explicit recorder(const char* source) : loop(pa_mainloop_new())
    {
        thread = std::thread([this, s = std::string(source)] { run(s); });
        std::unique_lock l(lock);
        const bool settled =
            changed.wait_for(l, std::chrono::seconds(10), [this] { return state != connecting; });
        if (!settled || state == failed)
            die("cannot record " + std::string(source) + " from PulseAudio");
    }

    ~recorder()
    {
        quit = true;
        pa_mainloop_wakeup(loop);
        thread.join();
        pa_mainloop_free(loop);
    }

    // The arrival of the first audible fragment at or after `from`, unless `until` passes first.
    std::optional<ns> onset(ns from, ns until)
    {
        std::unique_lock l(lock);
        for (;;) {
            auto it = std::lower_bound(audible.begin(), audible.end(), from);
            if (it != audible.end())
                return *it;
            const ns t = now();
            if (t >= until)
                return std::nullopt;
            changed.wait_for(l, std::chrono::nanoseconds(until - t));
        }
    }

    // Waits until nothing audible has arrived for `stretch` and returns the arrival of the last
    // audible fragment (0 when there was none), unless `until` passes first.
    std::optional<ns> silence(ns stretch, ns until)
    {
        std::unique_lock l(lock);
        for (;;) {
            const ns last = audible.empty() ? 0 : audible.back();
            const ns t = now();
            if (t - last >= stretch)
                return last;
            if (t >= until)
                return std::nullopt;
            changed.wait_for(l, std::chrono::nanoseconds(std::min(last + stretch, until) - t));
        }
    }

    // Stops or resumes reading. Read in 1 ms fragments, the monitor sets the pace of the sink
    // and so of every stream that plays into it; not reading, it leaves them at a desktop's pace.
    void listen(bool on)
    {
        listening = on;
        pa_mainloop_wakeup(loop);
    }

    ns lastaudible()
    {
        std::lock_guard l(lock);
        return audible.empty() ? 0 : audible.back();
    }

private:
    void run(const std::string& source)
    {
        pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "eartimer");
        pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
        pa_stream* stream = nullptr;
        while (!quit && pa_mainloop_iterate(loop, 1, nullptr) >= 0) {
            if (!stream) {
                const auto s = pa_context_get_state(context);
                if (!PA_CONTEXT_IS_GOOD(s))
                    break;
                if (s != PA_CONTEXT_READY)
                    continue;
                const pa_sample_spec format{PA_SAMPLE_S16LE, rate, 1};
                stream = pa_stream_new(context, "monitor", &format, nullptr);
                pa_stream_set_read_callback(stream, onread, this);
                pa_buffer_attr attr{};
                attr.maxlength = attr.tlength = attr.prebuf = attr.minreq = UINT32_MAX;
                attr.fragsize = fragbytes;
                const auto flags = static_cast<pa_stream_flags_t>(
                    PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_INHIBIT_AUTO_SUSPEND);
                if (pa_stream_connect_record(stream, source.c_str(), &attr, flags) < 0)
                    break;
            } else {
                const auto s = pa_stream_get_state(stream);
                if (!PA_STREAM_IS_GOOD(s))
                    break;
                if (s == PA_STREAM_READY && state == connecting)
                    setstate(ready);
                const bool corked = pa_stream_is_corked(stream) == 1;
                if (s == PA_STREAM_READY && corked == listening)
                    pa_operation_unref(pa_stream_cork(stream, !listening, nullptr, nullptr));
            }
        }
        setstate(failed);
        if (stream) {
            pa_stream_disconnect(stream);
            pa_stream_unref(stream);
        }
        pa_context_disconnect(context);
        pa_context_unref(context);
    }

    void setstate(int s)
    {
        std::lock_guard l(lock);
        if (state == connecting || s == failed)
            state = s;
        changed.notify_all();
    }

    static void onread(pa_stream* stream, std::size_t, void* self)
    {
        auto* r = static_cast<recorder*>(self);
        const void* data;
        std::size_t bytes;
        while (pa_stream_peek(stream, &data, &bytes) == 0 && bytes > 0) {
            const ns arrived = now();
            int peak = 0;
            // A hole (no data) is silence.
            if (data) {
                const auto* samples = static_cast<const std::int16_t*>(data);
                for (std::size_t i = 0; i < bytes / 2; ++i)
                    peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
            }
            pa_stream_drop(stream);
            if (peak > threshold) {
                std::lock_guard l(r->lock);
                r->audible.push_back(arrived);
                r->changed.notify_all();
            }
        }
    }

    static constexpr int connecting = 0, ready = 1, failed = 2;
    pa_mainloop* loop;
    std::thread thread;
    std::atomic<bool> quit{false}, listening{true};
    std::mutex lock;
    std::condition_variable changed;
    std::vector<ns> audible;  // arrival times, ascending
    int state = connecting;
};

int ignorexerror(Display*, XErrorEvent*) { return 0; }

// The X display: XTest keys, and top-level windows found by their owner's pid and title.
class xdisplay {
public:
    xdisplay()
    {
        d = XOpenDisplay(nullptr);
        if (!d)
            die("cannot open the display");
        int event, error, major, minor;
        if (!XTestQueryExtension(d, &event, &error, &major, &minor))
            die("the display has no XTest");
        // Windows may go away between listing and asking about them.
        XSetErrorHandler(ignorexerror);
        root = DefaultRootWindow(d);
        XSelectInput(d, root, SubstructureNotifyMask);
        netwmpid = XInternAtom(d, "_NET_WM_PID", False);
        netwmname = XInternAtom(d, "_NET_WM_NAME", False);
        utf8 = XInternAtom(d, "UTF8_STRING", False);
    }
    ~xdisplay() { XCloseDisplay(d); }

    void key(KeySym sym, bool down)
    {
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, sym), down, CurrentTime);
        XFlush(d);
    }

    // Presses and releases a key (with a modifier held, if given); returns the time just before
    // the press.
    ns tap(KeySym sym, KeySym modifier = NoSymbol)
    {
        if (modifier != NoSymbol)
            key(modifier, true);
        const ns pressed = now();
        key(sym, true);
        key(sym, false);
        if (modifier != NoSymbol)
            key(modifier, false);
        return pressed;
    }

    void drain()
    {
        XSync(d, False);
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
        }
    }

    // The first top-level window of `pid` to be mapped, and when its MapNotify arrived.
    std::optional<std::pair<Window, ns>> mapped(pid_t pid, ns until)
    {
        for (;;) {
            const ns arrived = now();
            while (XPending(d)) {
                XEvent e;
                XNextEvent(d, &e);
                if (e.type == MapNotify && e.xmap.event == root && !e.xmap.override_redirect &&
                    owner(e.xmap.window, pid))
                    return std::pair{e.xmap.window, arrived};
            }
            const ns left = until - now();
            if (left <= 0)
                return std::nullopt;
            pollfd p{ConnectionNumber(d), POLLIN, 0};
            poll(&p, 1, static_cast<int>(left / msec) + 1);
        }
    }

    // A viewable top-level window of `pid` whose title holds `title`.
    std::optional<Window> find(const std::string& title, pid_t pid, ns until)
    {
        for (;;) {
            Window r, parent, *children = nullptr;
            unsigned n = 0;
            std::optional<Window> found;
            if (XQueryTree(d, root, &r, &parent, &children, &n)) {
                for (unsigned i = 0; i < n && !found; ++i) {
                    XWindowAttributes a;
                    if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable &&
                        owner(children[i], pid) &&
                        name(children[i]).find(title) != std::string::npos)
                        found = children[i];
                }
                XFree(children);
            }
            if (found || now() >= until)
                return found;
            sleepfor(50 * msec);
        }
    }

    bool focus(Window w, ns until)
    {
        for (;;) {
            XSetInputFocus(d, w, RevertToParent, CurrentTime);
            XSync(d, False);
            Window f;
            int revert;
            XGetInputFocus(d, &f, &revert);
            if (f == w)
                return true;
            if (now() >= until)
                return false;
            sleepfor(50 * msec);
        }
    }

private:
    // A window without _NET_WM_PID is taken as anyone's.
    bool owner(Window w, pid_t pid)
    {
        Atom type;
        int format;
        unsigned long n, after;
        unsigned char* value = nullptr;
        if (XGetWindowProperty(d, w, netwmpid, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after,
                               &value) != Success || !value)
            return true;
        const bool mine = n == 1 && format == 32 && *reinterpret_cast<unsigned long*>(value) ==
                                                        static_cast<unsigned long>(pid);
        XFree(value);
        return mine;
    }

    std::string name(Window w)
    {
        Atom type;
        int format;
        unsigned long n, after;
        unsigned char* value = nullptr;
        std::string s;
        if (XGetWindowProperty(d, w, netwmname, 0, 256, False, utf8, &type, &format, &n, &after,
                               &value) == Success && value) {
            s.assign(reinterpret_cast<char*>(value), n);
            XFree(value);
        }
        return s;
    }

    Display* d;
    Window root;
    Atom netwmpid, netwmname, utf8;
};

// The full path of a command, looked up in PATH before any fork.
std::string which(const std::string& command)
{
    if (command.find('/') != std::string::npos)
        return command;
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t from = 0; from <= dirs.size();) {
        const std::size_t to = std::min(dirs.find(':', from), dirs.size());
        const std::string candidate = dirs.substr(from, to - from) + "/" + command;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        from = to + 1;
    }
    return {};
}

// Starts a command in `dir` with its output in `log`. It dies with this program, so an
// interrupted run leaves nothing behind.
pid_t spawn(const std::vector<std::string>& argv, const std::string& dir = ".",
            const std::string& log = "/dev/null")
{
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        const int in = open("/dev/null", O_RDONLY);
        if (out < 0 || in < 0 || chdir(dir.c_str()) != 0)
            _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        execv(args[0], args.data());
        _exit(127);
    }
    if (pid < 0)
        die("cannot fork");
    return pid;
}

// Waits for a child to end by itself; kills it when it has not by `until`.
void reap(pid_t pid, ns until)
{
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (now() >= until) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return;
        }
        sleepfor(10 * msec);
    }
}

void end(pid_t pid)
{
    kill(pid, SIGTERM);
    reap(pid, now() + 5 * sec);
}

std::string readfile(const std::string& path)
{
    std::ifstream f(path);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Stops the desktop's speech daemon when one runs, as on a desktop where nothing has spoken for
// a while (it ends 5 s after its last client by default); a program that needs it starts it again.
void stopspeechdaemon()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime)
        return;
    const pid_t pid = std::atoi(readfile(std::string(runtime) + "/speech-dispatcher/pid/speech-dispatcher.pid").c_str());
    if (pid <= 0 || kill(pid, SIGTERM) != 0)
        return;
    for (const ns until = now() + 5 * sec; kill(pid, 0) == 0 && now() < until;)
        sleepfor(10 * msec);
}

// A "Name:\tvalue" number of /proc/.../status; -1 when missing.
long statusfield(const std::string& status, const std::string& name)
{
    const auto at = status.find("\n" + name + ":");
    return at == std::string::npos ? -1 : std::atol(status.c_str() + at + name.size() + 2);
}

struct threadsample {
    std::string name;
    ns cpu = 0;         // time on a CPU
    long switches = 0;  // context switches: each wake-up is one
};

std::map<int, threadsample> threads(pid_t pid)
{
    std::map<int, threadsample> all;
    std::error_code e;
    const std::string task = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& entry : std::filesystem::directory_iterator(task, e)) {
        const std::string dir = entry.path().string();
        threadsample t;
        t.name = readfile(dir + "/comm");
        if (!t.name.empty() && t.name.back() == '\n')
            t.name.pop_back();
        const int tid = std::atoi(entry.path().filename().c_str());
        if (tid == pid)
            t.name += " (main)";
        t.cpu = std::atoll(readfile(dir + "/schedstat").c_str());
        const std::string status = "\n" + readfile(dir + "/status");
        t.switches = statusfield(status, "voluntary_ctxt_switches") +
                     statusfield(status, "nonvoluntary_ctxt_switches");
        all[tid] = t;
    }
    return all;
}

struct series {
    std::vector<double> values;
    int misses = 0;
    void add(std::optional<double> v) { v ? values.push_back(*v) : void(++misses); }
};

// Nearest-rank percentile.
double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(v.size())));
    return v[std::clamp<std::size_t>(rank, 1, v.size()) - 1];
}

struct threadline {
    std::string name;
    int count = 0;
    double cpu = 0, wakeups = 0;  // % of one core, per second
    std::vector<double> each;     // wake-ups per second of each thread of the name
};

struct column {
    std::string label;
    series fresh, silent, stop, start, coldstart;
    std::optional<double> idlecpu, rss, hwm;  // %, MiB, MiB
    std::vector<threadline> threads;
    int gone = 0;         // threads that ended during the idle window
    bool reference = false;  // a peer heard for comparison, not a program measured
};

struct config {
    int rounds = 40, silentrounds = 5, starts = 10, stops = 10;
    ns silence = 30 * sec;
};

std::mt19937 randomness{std::random_device{}()};

// After a sound: its end, then a short random pause, well under the time after which an output
// may go idle, so the next sound meets a warm device.
void settle(recorder& ear)
{
    ear.silence(100 * msec, now() + 20 * sec);
    sleepfor(std::uniform_int_distribution<ns>(200 * msec, 500 * msec)(randomness));
}

// One sound: `act` does what makes it and returns when it began; the time from there to the
// first audible fragment, nothing when none came within `wait`.
std::optional<double> toear(recorder& ear, const std::function<ns()>& act, ns wait = 2 * sec)
{
    const ns from = act();
    const auto heard = ear.onset(from, from + wait);
    return heard ? std::optional(ms(*heard - from)) : std::nullopt;
}

// Waits until nothing sounded for `quiet`; false when sound goes on past `wait`.
bool quietfor(recorder& ear, ns quiet, ns wait)
{
    return ear.silence(quiet, now() + wait).has_value();
}

// The speech of a long text cut off: `speak` starts it; 300 ms after it is heard `cut` stops it
// and returns when; the time from there to the last audible fragment. Nothing when the speech
// never came or had already paused.
std::optional<double> stoptosilence(recorder& ear, const std::function<ns()>& speak,
                                    const std::function<ns()>& cut)
{
    const ns from = speak();
    const auto heard = ear.onset(from, from + 5 * sec);
    if (!heard)
        return std::nullopt;
    sleepfor(*heard + 300 * msec - now());
    if (now() - ear.lastaudible() > 30 * msec)
        return std::nullopt;
    const ns stopped = cut();
    const auto last = ear.silence(100 * msec, stopped + 20 * sec);
    return last ? std::optional(ms(std::max<ns>(*last - stopped, 0))) : std::nullopt;
}

// The letters typed for a text to be read aloud: pronounceable, without the six dot keys.
constexpr const char* longentry = "ranoprocitamevtemnemrumu";

struct program {
    std::string label, exe, dir;
};

column measure(const program& p, xdisplay& x, recorder& ear, const config& c)
{
    column col;
    col.label = p.label;
    const std::vector<std::string> argv = {p.exe, "--settings", p.dir + "/vandrel.ini"};
    const std::string log = p.dir + "/vandrel.log";

    // Without a speech daemon running first; the last start leaves one running for the others.
    progress("%s: %d starts without a speech daemon, %d with one", p.label.c_str(), c.starts, c.starts);
    for (int i = 0; i < 2 * c.starts; ++i) {
        const bool cold = i < c.starts;
        if (cold)
            stopspeechdaemon();
        x.drain();
        const ns from = now();
        const pid_t pid = spawn(argv, p.dir, log);
        const auto window = x.mapped(pid, from + 30 * sec);
        (cold ? col.coldstart : col.start).add(window ? std::optional(ms(window->second - from)) : std::nullopt);
        end(pid);
        sleepfor(1 * sec);
    }

    progress("%s: started for good, playing to the data-entry dialog", p.label.c_str());
    quietfor(ear, 1 * sec, 30 * sec);
    x.drain();
    const pid_t pid = spawn(argv, p.dir, log);
    auto fail = [&](const char* why) {
        progress("%s: %s; its other figures are left out", p.label.c_str(), why);
        end(pid);
        return col;
    };
    const auto window = x.mapped(pid, now() + 30 * sec);
    if (!window)
        return fail("no window");
    quietfor(ear, 1 * sec, 30 * sec);
    // Program > Start, then "n" to the question whether to read the instructions.
    bool started = false;
    for (int i = 0; i < 3 && !started; ++i)
        started = x.focus(window->first, now() + 5 * sec) &&
                  toear(ear, [&] { return x.tap(XK_s, XK_Control_L); }, 10 * sec);
    if (!started)
        return fail("Ctrl+S did not start the game");
    quietfor(ear, 1 * sec, 60 * sec);
    x.tap(XK_n);
    const auto dialog = x.find("Vlož data", pid, now() + 180 * sec);
    if (!dialog)
        return fail("no data-entry dialog");
    if (!x.focus(*dialog, now() + 5 * sec))
        return fail("the data-entry dialog did not take the focus");
    if (!quietfor(ear, 1 * sec, 120 * sec))
        return fail("the start-up speech did not end");

    const std::string status = "\n" + readfile("/proc/" + std::to_string(pid) + "/status");
    col.rss = statusfield(status, "VmRSS") / 1024.0;
    col.hwm = statusfield(status, "VmHWM") / 1024.0;

    progress("%s: key to ear, %d rounds", p.label.c_str(), c.rounds);
    constexpr int warmups = 3;
    for (int i = 0; i < warmups + c.rounds; ++i) {
        const auto t = toear(ear, [&] { return x.tap(XK_a); });
        if (i >= warmups)
            col.fresh.add(t);
        settle(ear);
    }
    for (int i = 0; i < warmups + c.rounds + 2; ++i) {
        x.tap(XK_BackSpace);
        settle(ear);
    }

    progress("%s: stop to silence, %d rounds", p.label.c_str(), c.stops);
    for (const char* k = longentry; *k; ++k) {
        x.tap(static_cast<KeySym>(*k));
        settle(ear);
    }
    for (int i = 0; i < c.stops; ++i) {
        col.stop.add(stoptosilence(
            ear, [&] { return x.tap(XK_Up, XK_Alt_L); },
            [&] {
                // The key's press cuts the speech; it types nothing and says nothing.
                const ns pressed = now();
                x.key(XK_Shift_L, true);
                return pressed;
            }));
        x.key(XK_Shift_L, false);
        settle(ear);
    }

    progress("%s: idle for %.0f s", p.label.c_str(), ms(c.silence) / 1000);
    quietfor(ear, 100 * msec, 20 * sec);
    ear.listen(false);
    sleepfor(500 * msec);
    const ns idlefrom = now();
    const auto before = threads(pid);
    sleepfor(c.silence);
    const auto after = threads(pid);
    const double seconds = ms(now() - idlefrom) / 1000;
    ear.listen(true);
    sleepfor(200 * msec);
    std::map<std::string, threadline> names;
    ns total = 0;
    for (const auto& [tid, t] : after) {
        const auto was = before.find(tid);
        const threadsample start = was == before.end() ? threadsample{} : was->second;
        auto& line = names[t.name];
        line.name = t.name;
        ++line.count;
        line.cpu += 100 * ms(t.cpu - start.cpu) / 1000 / seconds;
        line.each.push_back(static_cast<double>(t.switches - start.switches) / seconds);
        line.wakeups += line.each.back();
        total += t.cpu - start.cpu;
    }
    for (const auto& [tid, t] : before)
        col.gone += !after.count(tid);
    col.idlecpu = 100 * ms(total) / 1000 / seconds;
    for (auto& [name, line] : names) {
        std::sort(line.each.rbegin(), line.each.rend());
        col.threads.push_back(line);
    }
    std::sort(col.threads.begin(), col.threads.end(),
              [](const auto& a, const auto& b) { return a.wakeups > b.wakeups; });

    // The idle window was the first silence.
    progress("%s: key to ear after %.0f s of silence, %d rounds", p.label.c_str(),
             ms(c.silence) / 1000, c.silentrounds);
    for (int i = 0; i < c.silentrounds; ++i) {
        if (i > 0)
            quietfor(ear, c.silence, c.silence + 60 * sec);
        col.silent.add(toear(ear, [&] { return x.tap(XK_a); }));
        settle(ear);
    }
    end(pid);
    return col;
}

// A command started per sound, as a client of the desktop's speech would; returns when it was
// started, once it has ended (the sound it made meanwhile is found by its arrival).
std::function<ns()> command(std::vector<std::string> argv)
{
    return [argv] {
        const ns from = now();
        reap(spawn(argv), now() + 20 * sec);
        return from;
    };
}

// The column of a reference heard through `tool`, and the tool's path (empty when missing).
std::pair<column, std::string> reference(const char* label, const char* tool)
{
    column col;
    col.label = label;
    col.reference = true;
    std::string path = which(tool);
    if (path.empty())
        progress("%s is not installed", tool);
    return {col, path};
}

column speechdispatcher(recorder& ear, const config& c)
{
    auto [col, spdsay] = reference("speech-dispatcher", "spd-say");
    if (spdsay.empty())
        return col;
    const auto say = command({spdsay, "a"});
    // The first one starts the daemon and its eSpeak NG module.
    progress("speech-dispatcher: warming up");
    toear(ear, say, 60 * sec);
    settle(ear);
    for (int i = 0; i < 3; ++i) {
        toear(ear, say);
        settle(ear);
    }
    progress("speech-dispatcher: key to ear, %d rounds", c.rounds);
    for (int i = 0; i < c.rounds; ++i) {
        col.fresh.add(toear(ear, say));
        settle(ear);
    }
    progress("speech-dispatcher: stop to silence, %d rounds", c.stops);
    for (int i = 0; i < c.stops; ++i) {
        col.stop.add(stoptosilence(
            ear,
            command({spdsay, "This sentence is long enough to be cut off well before its end, "
                             "which is the whole point of saying it."}),
            // A screen reader's stop cancels all speech, as -C does (-S silences it just the same).
            command({spdsay, "-C"})));
        settle(ear);
    }
    progress("speech-dispatcher: key to ear after %.0f s of silence, %d rounds",
             ms(c.silence) / 1000, c.silentrounds);
    for (int i = 0; i < c.silentrounds; ++i) {
        quietfor(ear, c.silence, c.silence + 60 * sec);
        col.silent.add(toear(ear, say));
        settle(ear);
    }
    return col;
}

column espeakcommand(recorder& ear, const config& c)
{
    auto [col, espeak] = reference("espeak-ng", "espeak-ng");
    if (espeak.empty())
        return col;
    const auto say = command({espeak, "a"});
    const int rounds = std::max(1, c.rounds / 2);
    progress("espeak-ng: key to ear, %d rounds", rounds);
    for (int i = 0; i < 2 + rounds; ++i) {
        const auto t = toear(ear, say);
        if (i >= 2)
            col.fresh.add(t);
        settle(ear);
    }
    return col;
}

// Display width of UTF-8 text: one column a code point.
int width(const std::string& s)
{
    return static_cast<int>(
        std::count_if(s.begin(), s.end(), [](char ch) { return (ch & 0xc0) != 0x80; }));
}

std::string pad(const std::string& s, int w, bool right = false)
{
    const std::string fill(static_cast<std::size_t>(std::max(0, w - width(s))), ' ');
    return right ? fill + s : s + fill;
}

std::string number(double v, int decimals = 1)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    return buffer;
}

// Prints a line of the table without the padding of its last cell.
void emit(std::string line)
{
    line.erase(line.find_last_not_of(' ') + 1);
    std::printf("%s\n", line.c_str());
}

constexpr int labelwidth = 34, cellwidth = 8, countwidth = 5;
constexpr int groupwidth = 3 * cellwidth + countwidth + 3;

void printmachine()
{
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line, model = "?";
    while (std::getline(cpuinfo, line))
        if (line.rfind("model name", 0) == 0) {
            model = line.substr(line.find(':') + 2);
            break;
        }
    utsname u;
    uname(&u);
    std::printf("machine: %s, %ld cores, Linux %s %s, libpulse %s\n", model.c_str(),
                sysconf(_SC_NPROCESSORS_ONLN), u.release, u.machine, pa_get_library_version());
}

void printtable(const std::vector<column>& cols, const config& c)
{
    std::string head = pad("", labelwidth), sub = pad("", labelwidth);
    for (const auto& col : cols) {
        head += pad(col.label, groupwidth);
        for (const char* h : {"p50", "p90", "p99"})
            sub += pad(h, cellwidth, true);
        sub += pad("n", countwidth, true) + "   ";
    }
    std::printf("\n");
    emit(head);
    emit(sub);
    using seriesof = std::function<const series&(const column&)>;
    auto row = [&](const std::string& label, const seriesof& of) {
        std::string line = pad(label, labelwidth);
        for (const auto& col : cols) {
            const series& s = of(col);
            if (s.values.empty()) {
                line += pad("-", cellwidth, true) + pad("", 2 * cellwidth) +
                        pad(s.misses ? "0" : "", countwidth, true) + "   ";
                continue;
            }
            for (double p : {0.5, 0.9, 0.99})
                line += pad(number(percentile(s.values, p)), cellwidth, true);
            line += pad(std::to_string(s.values.size()), countwidth, true) + "   ";
        }
        emit(line);
    };
    using valueof = std::function<std::optional<double>(const column&)>;
    auto single = [&](const std::string& label, const valueof& of, int decimals) {
        std::string line = pad(label, labelwidth);
        for (const auto& col : cols) {
            const auto v = of(col);
            line += pad(v ? number(*v, decimals) : "-", cellwidth, true) +
                    pad("", groupwidth - cellwidth);
        }
        emit(line);
    };
    const std::string quiet = number(ms(c.silence) / 1000, 0) + " s";
    row("key→ear fresh (ms)", [](const column& col) -> const series& { return col.fresh; });
    row("key→ear after " + quiet + " silence (ms)",
        [](const column& col) -> const series& { return col.silent; });
    row("stop→silence (ms)", [](const column& col) -> const series& { return col.stop; });
    row("start→mapped window (ms)", [](const column& col) -> const series& { return col.start; });
    row("  without a speech daemon (ms)", [](const column& col) -> const series& { return col.coldstart; });
    single("idle CPU (% of one core)", [](const column& col) { return col.idlecpu; }, 2);
    single("RSS (MiB)", [](const column& col) { return col.rss; }, 1);
    single("peak RSS (MiB)", [](const column& col) { return col.hwm; }, 1);

    for (const auto& col : cols) {
        auto misses = [&](const char* what, const series& s) {
            if (s.misses)
                std::printf("%s: %d %s missed (nothing heard, or the speech had paused)\n",
                            col.label.c_str(), s.misses, what);
        };
        misses("key→ear fresh", col.fresh);
        misses("key→ear after silence", col.silent);
        misses("stop→silence", col.stop);
        misses("start→mapped window", col.start);
        misses("start→mapped window without a speech daemon", col.coldstart);
    }

    // The references against each program, for the key-to-ear rows.
    std::vector<const column*> programs, references;
    for (const auto& col : cols)
        (col.reference ? references : programs).push_back(&col);
    constexpr int ratiowidth = labelwidth + 24;
    std::string ratiohead = pad("ratios", ratiowidth);
    for (const char* h : {"p50", "p90", "p99"})
        ratiohead += pad(h, cellwidth, true);
    std::printf("\n%s\n", ratiohead.c_str());
    const std::pair<const char*, series column::*> keyrows[] = {{"fresh", &column::fresh},
                                                                {"after silence", &column::silent}};
    for (const column* r : references)
        for (const column* p : programs)
            for (const auto& [what, of] : keyrows) {
                const series &a = r->*of, &b = p->*of;
                if (a.values.empty() || b.values.empty())
                    continue;
                const std::string name = r->label + " ÷ " + p->label + ", key→ear " + what;
                std::string line = pad(name, ratiowidth);
                for (double q : {0.5, 0.9, 0.99}) {
                    const double ratio = percentile(a.values, q) / percentile(b.values, q);
                    line += pad(number(ratio) + "×", cellwidth, true);
                }
                std::printf("%s\n", line.c_str());
            }

    for (const column* p : programs) {
        if (!p->idlecpu)
            continue;
        const std::string gone =
            p->gone ? ", " + std::to_string(p->gone) + " threads ended meanwhile" : "";
        std::printf("\nidle threads of %s over %s, by wake-ups (total %.2f %% of one core%s)\n",
                    p->label.c_str(), quiet.c_str(), *p->idlecpu, gone.c_str());
        std::printf("  %s%s%s%s   %s\n", pad("thread", 24).c_str(), pad("n", 4, true).c_str(),
                    pad("CPU %", 10, true).c_str(), pad("wake-ups/s", 12, true).c_str(), "each");
        for (const auto& t : p->threads) {
            std::string each;
            for (double w : t.each)
                each += (each.empty() ? "" : " ") + number(w, 1);
            std::printf("  %s%s%s%s   %s\n", pad(t.name, 24).c_str(),
                        pad(std::to_string(t.count), 4, true).c_str(),
                        pad(number(t.cpu, 3), 10, true).c_str(),
                        pad(number(t.wakeups, 1), 12, true).c_str(),
                        t.count > 1 ? each.c_str() : "");
        }
    }
}

[[noreturn]] void usage()
{
    die("usage: eartimer [--rounds N] [--silent-rounds N] [--starts N] [--stops N] "
        "[--silence SECONDS] LABEL EXE DIR [LABEL EXE DIR ...]");
}

}  // namespace

int main(int argc, char** argv)
{
    config c;
    std::vector<program> programs;
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&] {
            if (i + 1 >= argc)
                usage();
            return std::atoi(argv[++i]);
        };
        if (a == "--rounds")
            c.rounds = value();
        else if (a == "--silent-rounds")
            c.silentrounds = value();
        else if (a == "--starts")
            c.starts = value();
        else if (a == "--stops")
            c.stops = value();
        else if (a == "--silence")
            c.silence = value() * sec;
        else
            rest.push_back(a);
    }
    if (rest.empty() || rest.size() % 3)
        usage();
    for (std::size_t i = 0; i < rest.size(); i += 3)
        programs.push_back({rest[i], std::filesystem::absolute(rest[i + 1]),
                            std::filesystem::absolute(rest[i + 2])});

    printmachine();
    std::fflush(stdout);
    recorder ear("bench.monitor");
    xdisplay x;
    std::vector<column> cols;
    for (const auto& p : programs)
        cols.push_back(measure(p, x, ear, c));
    cols.push_back(speechdispatcher(ear, c));
    cols.push_back(espeakcommand(ear, c));
    printtable(cols, c);
}
