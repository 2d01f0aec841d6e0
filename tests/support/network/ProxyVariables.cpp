/*
 * Saves each of the seven proxy variables that is set, then sets or unsets it from the given map.
 * The destructor writes the saved values back and unsets the rest.
 */
#include "ProxyVariables.h"

#include <QtGlobal>

namespace Fakes {

namespace {

// Lookup is by exact name, so e.g. HTTP_PROXY is neither changed nor restored.
const char *const PROXY_VARIABLES[] = {"https_proxy", "HTTPS_PROXY", "http_proxy", "all_proxy",
                                       "ALL_PROXY",   "no_proxy",    "NO_PROXY"};

} // namespace

ProxyVariables::ProxyVariables(const QHash<QByteArray, QByteArray> &set)
{
    for (const char *name : PROXY_VARIABLES) {
        if (qEnvironmentVariableIsSet(name))
            m_saved.insert(name, qgetenv(name));
        if (set.contains(name))
            qputenv(name, set.value(name));
        else
            qunsetenv(name);
    }
}

ProxyVariables::~ProxyVariables()
{
    for (const char *name : PROXY_VARIABLES) {
        if (m_saved.contains(name))
            qputenv(name, m_saved.value(name));
        else
            qunsetenv(name);
    }
}

} // namespace Fakes
