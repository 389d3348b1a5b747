// A tiny file system for tests of full and read-only media, without root rights.
#pragma once

#include <QString>
#include <functional>
#include <string>

struct Kindbericht {
    bool verfuegbar = false; // false: the system allows no mount namespace here; skip the test
    std::string text;        // what aktion returned, plus a note when the child ended abnormally
};

// Runs aktion in a forked child that sees a tmpfs of the given size ("16k") mounted at punkt, in a
// mount namespace of its own (with a user namespace when not root). vorher runs once the file system
// is mounted; with nurLesen it is then remounted read-only before aktion runs. The caller's process
// should have no other threads, as after any fork.
Kindbericht imKleinenDateisystem(const QString& punkt, const char* groesse, const std::function<std::string()>& aktion,
                                 bool nurLesen = false, const std::function<void()>& vorher = {});

// Number of threads of this process.
int threadAnzahl();
