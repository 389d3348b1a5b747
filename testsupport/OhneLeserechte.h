// A scope in which file permissions hold for the test itself, even when it runs as root.
#pragma once

#include <cstdint>

// Root reads and writes every file through two capabilities. On Linux capabilities belong to a
// thread, so the calling thread drops CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH from its effective set
// for the lifetime of the object and takes them back afterwards; a file of mode 0200 is then
// unreadable for root as for its ordinary owner. For an ordinary user nothing changes.
class OhneLeserechte {
public:
    OhneLeserechte();
    ~OhneLeserechte();
    OhneLeserechte(const OhneLeserechte&) = delete;
    OhneLeserechte& operator=(const OhneLeserechte&) = delete;

private:
    bool m_gesenkt = false;
    std::uint32_t m_vorher[2] = {0, 0}; // the effective sets before
};
