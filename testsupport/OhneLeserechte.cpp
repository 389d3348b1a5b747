// The capability calls go straight to the kernel, so they act on this thread only.
#include "OhneLeserechte.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

bool holen(__user_cap_data_struct (&daten)[2])
{
    // Version 3 splits each set into two 32-bit words, hence the array of two; pid 0 means the
    // calling thread.
    __user_cap_header_struct kopf{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &kopf, daten) == 0;
}

bool setzen(__user_cap_data_struct (&daten)[2])
{
    __user_cap_header_struct kopf{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &kopf, daten) == 0;
}

constexpr std::uint32_t kDateirechte = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

} // namespace

OhneLeserechte::OhneLeserechte()
{
    __user_cap_data_struct daten[2] = {};
    // If neither capability is effective, m_gesenkt stays false and the destructor leaves the
    // thread alone.
    if (!holen(daten) || (daten[0].effective & kDateirechte) == 0)
        return;
    m_vorher[0] = daten[0].effective;
    m_vorher[1] = daten[1].effective;
    // The permitted set keeps both bits; without them there the kernel would refuse to raise them
    // again.
    daten[0].effective &= ~kDateirechte;
    m_gesenkt = setzen(daten);
}

OhneLeserechte::~OhneLeserechte()
{
    if (!m_gesenkt)
        return;
    // The sets are read anew so that only the effective words are put back.
    __user_cap_data_struct daten[2] = {};
    if (!holen(daten))
        return;
    daten[0].effective = m_vorher[0];
    daten[1].effective = m_vorher[1];
    setzen(daten);
}
