// fork + unshare + mount: the child's mounts vanish with it, the parent's view never changes.
#include "KleinesDateisystem.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The kernel takes an id map as one write call, so a short write counts as failure and is not
// continued.
bool schreibeProc(const char* pfad, const std::string& text)
{
    const int fd = ::open(pfad, O_WRONLY);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

} // namespace

int threadAnzahl() { return static_cast<int>(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size()); }

Kindbericht imKleinenDateisystem(const QString& punkt, const char* groesse, const std::function<std::string()>& aktion,
                                 bool nurLesen, const std::function<void()>& vorher)
{
    int rohr[2];
    if (::pipe(rohr) != 0)
        return {};
    const QByteArray ort = QFile::encodeName(punkt);
    const std::string optionen = std::string("size=") + groesse + ",mode=0755";
    const pid_t kind = ::fork();
    if (kind < 0)
        return {};
    if (kind == 0) {
        ::close(rohr[0]);
        // Both ids are read before unshare: in a new user namespace without a map, getuid and
        // getgid report the overflow id.
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) {
            // An unprivileged process may write gid_map only after setgroups is denied, so this
            // order matters. For uid 1000 the map reads "0 1000 1": root inside, still user 1000
            // outside.
            if (!schreibeProc("/proc/self/setgroups", "deny")
                || !schreibeProc("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
                || !schreibeProc("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
                ::_exit(77);
        } else if (::unshare(CLONE_NEWNS) != 0) {
            ::_exit(77);
        }
        // After the plain CLONE_NEWNS branch, / may still propagate mounts to the parent; making
        // the tree private keeps the tmpfs out of its view.
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("gartolan-test", ort.constData(), "tmpfs", 0, optionen.c_str()) != 0)
            ::_exit(77);
        if (vorher)
            vorher();
        if (nurLesen && ::mount(nullptr, ort.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            ::_exit(77);
        const std::string bericht = aktion();
        const bool ok = ::write(rohr[1], bericht.data(), bericht.size()) == static_cast<ssize_t>(bericht.size());
        ::_exit(ok ? 0 : 1);
    }
    ::close(rohr[1]);
    std::string bericht;
    char puffer[4096];
    // Reading to end of file comes before waitpid, as a report larger than the pipe buffer would
    // block the child in write while the parent waits. The end arrives only because the parent
    // closed its own write end.
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
        bericht.append(puffer, static_cast<size_t>(n));
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        return {};
    // status is the raw wait value: exit code 1 appears as 256, death by signal 9 as 9.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {true, bericht + " (Kindprozess endete mit Status " + std::to_string(status) + ")"};
    return {true, bericht};
}
