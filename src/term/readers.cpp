// SPDX-License-Identifier: GPL-3.0-or-later
#include "readers.h"

#include "platform/profile.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace consolereaders {

namespace {

std::string firstline(const std::filesystem::path& p)
{
    std::ifstream in(p);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
        line.pop_back();
    return line;
}

// A process's arguments, split at their NULs.
std::vector<std::string> arguments(const std::filesystem::path& process)
{
    std::ifstream in(process / "cmdline", std::ios::binary);
    std::vector<std::string> args;
    for (std::string a; std::getline(in, a, '\0');)
        args.push_back(a);
    return args;
}

std::string basename(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The program a process runs: its own name, or the script's that an interpreter runs.
bool runs(const std::filesystem::path& process, const std::vector<std::string>& args, const std::string& name)
{
    if (firstline(process / "comm") == name)
        return true;
    return args.size() > 1 && basename(args[1]) == name;
}

// The process's parent, from its stat line ("pid (comm) state ppid ..."; comm may hold blanks).
std::string parent(const std::filesystem::path& process)
{
    const std::string stat = firstline(process / "stat");
    const auto close = stat.rfind(')');
    if (close == std::string::npos)
        return "";
    std::istringstream rest(stat.substr(close + 1));
    std::string state, ppid;
    rest >> state >> ppid;
    return ppid;
}

// Whether pid is one of this process's ancestors.
bool ancestor(const std::filesystem::path& proc, const std::string& self, const std::string& pid)
{
    std::string at = self;
    for (int depth = 0; depth < 64 && !at.empty() && at != "0"; ++depth) {
        at = parent(proc / at);
        if (at == pid)
            return true;
    }
    return false;
}

// Its emulated terminal mode reads the terminal it started the program in, so only a Fenrir
// among the program's ancestors reads this one; its usual mode reads the consoles.
bool fenrirreads(const std::vector<std::string>& args, bool console, bool above)
{
    for (const auto& a : args)
        if (a == "-e" || a == "-E" || a == "--emulated-pty" || a == "--emulated-evdev")
            return above;
    return console;
}

// The speech driver that BRLTTY's command line names ("" when none), and its configuration file.
std::string brlttyspeech(const std::vector<std::string>& args, std::string& config)
{
    std::string driver;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool next = i + 1 < args.size();
        if ((a == "-s" || a == "--speech-driver") && next)
            driver = args[++i];
        else if (a.rfind("--speech-driver=", 0) == 0)
            driver = a.substr(16);
        else if (a.size() > 2 && a.rfind("-s", 0) == 0)
            driver = a.substr(2);
        else if ((a == "-f" || a == "--configuration-file") && next)
            config = args[++i];
        else if (a.rfind("--configuration-file=", 0) == 0)
            config = a.substr(21);
    }
    return driver;
}

// The speech-driver directive of a BRLTTY configuration file.
std::string configuredspeech(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::string driver;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string directive, value;
        if (words >> directive >> value && directive == "speech-driver")
            driver = value;
    }
    return driver;
}

std::string lowered(std::string word)
{
    for (char& c : word)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

// Whether a Fenrir says typed characters: its --options override its settings file (given with
// --setting, relative to where it was started, or else the system's), which overrides its own
// default of silence.
bool fenrirechoes(const std::filesystem::path& base, const std::filesystem::path& process,
                  const std::vector<std::string>& args)
{
    std::string file, options;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool next = i + 1 < args.size();
        if ((a == "-s" || a == "--setting") && next)
            file = args[++i];
        else if (a.rfind("--setting=", 0) == 0)
            file = a.substr(10);
        else if ((a == "-o" || a == "--options") && next)
            options = args[++i];
        else if (a.rfind("--options=", 0) == 0)
            options = a.substr(10);
    }
    std::istringstream overrides(options);
    bool echoes = false, overridden = false;
    for (std::string o; std::getline(overrides, o, ';');)
        if (o.rfind("keyboard#charEcho=", 0) == 0) {
            const std::string v = lowered(o.substr(18));
            echoes = v == "1" || v == "yes" || v == "ja" || v == "true";
            overridden = true;
        }
    if (overridden)
        return echoes;
    std::error_code ec;
    std::filesystem::path settings;
    if (!file.empty()) {
        const std::filesystem::path given(file);
        settings = given.is_absolute() ? base / given.relative_path()
                                       : base / std::filesystem::read_symlink(process / "cwd", ec).relative_path() / given;
    }
    if (file.empty() || !std::filesystem::is_regular_file(settings, ec))
        settings = base / "etc/fenrirscreenreader/settings/settings.conf";
    const std::string v = lowered(profile::readstring(settings.string(), "keyboard", "charEcho", ""));
    return v == "1" || v == "yes" || v == "true" || v == "on";
}

bool speaks(const std::string& driver)
{
    return !driver.empty() && driver != "no";
}

}  // namespace

reader speaking(bool console, const std::string& root, const std::string& self)
{
    namespace fs = std::filesystem;
    const fs::path base = root.empty() ? fs::path("/") : fs::path(root);
    std::error_code ec;
    const fs::path speakup = base / "sys/accessibility/speakup";
    if (console && fs::is_directory(speakup, ec)) {
        // Loaded without a synthesizer it says nothing.
        const std::string synth = firstline(speakup / "synth");
        if (synth != "none")
            return {"Speakup", firstline(speakup / "key_echo") != "0"};
    }
    for (fs::directory_iterator it(base / "proc", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string pid = it->path().filename().string();
        if (pid.empty() || !std::isdigit(static_cast<unsigned char>(pid[0])))
            continue;
        const std::vector<std::string> args = arguments(it->path());
        if ((runs(it->path(), args, "fenrir") || runs(it->path(), args, "fenrir-daemon")) &&
            fenrirreads(args, console, ancestor(base / "proc", self.empty() ? std::to_string(getpid()) : self, pid)))
            return {"Fenrir", fenrirechoes(base, it->path(), args)};
        if (console && runs(it->path(), args, "brltty")) {
            std::string config = (base / "etc/brltty.conf").string();
            std::string driver = brlttyspeech(args, config);
            if (driver.empty())
                driver = configuredspeech(config);
            if (speaks(driver))
                return {"BRLTTY"};
        }
    }
    return {};
}

bool isconsole(int fd)
{
    const char* name = ttyname(fd);
    if (!name)
        return false;
    const std::string n = name;
    if (n == "/dev/console")
        return true;
    if (n.rfind("/dev/tty", 0) != 0 || n.size() == 8)
        return false;
    for (std::size_t i = 8; i < n.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(n[i])))
            return false;
    return true;
}

}  // namespace consolereaders
