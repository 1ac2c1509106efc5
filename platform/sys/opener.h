// Hands a file or a web address to the desktop's default viewer. The target travels
// as one argument of the desktop's opener program: no shell and no command line is
// ever built from it.
#pragma once

#include <string>
#include <vector>

namespace platform {

enum class OpenResult {
    Started,      // the viewer program is running
    NoViewer,     // no opener program is installed (the program itself is missing)
    Denied,       // the opener program may not be run
    NoResources,  // no process could be made
    Refused,      // the target is not one that can be handed over
    Failed,       // any other failure
};

// The string-table entry that tells the user no opener program is installed: it
// names the package that brings one and the target ("%1"), so the user can open
// the target another way.
inline constexpr unsigned kIdsNoOpener = 970;
// That message for `target`, in the running language. Callers that report failures
// show it for OpenResult::NoViewer.
std::string NoOpenerMessage(const std::string& target);

class Opener {
public:
    virtual ~Opener() = default;
    virtual OpenResult Open(const std::string& target) = 0;
};

// Starts `program` (xdg-open by default, looked up in PATH) with the target as its
// one argument, in a process of its own that the program does not wait for. The
// viewer inherits none of the program's open files (ports, sockets). A target that is
// empty or begins with '-' (it would read as an option) is refused.
class DesktopOpener : public Opener {
public:
    explicit DesktopOpener(std::string program = "xdg-open");
    OpenResult Open(const std::string& target) override;

private:
    std::string m_program;
};

// The opener the program uses: the desktop's, unless another has been put in place.
Opener& CurrentOpener();
// Puts `opener` in place (nullptr: the desktop's again) and returns the one before.
Opener* SetOpener(Opener* opener);

// Records what it is asked to open and answers with `result`. Put in place for the
// lifetime of a test by ScopedOpener.
class RecordingOpener : public Opener {
public:
    OpenResult Open(const std::string& target) override
    {
        calls.push_back(target);
        return result;
    }
    std::vector<std::string> calls;
    OpenResult result = OpenResult::Started;
};

class ScopedOpener {
public:
    explicit ScopedOpener(Opener& opener) : m_previous(SetOpener(&opener)) {}
    ~ScopedOpener() { SetOpener(m_previous); }
    ScopedOpener(const ScopedOpener&) = delete;
    ScopedOpener& operator=(const ScopedOpener&) = delete;

private:
    Opener* m_previous;
};

}  // namespace platform
