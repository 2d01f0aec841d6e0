#pragma once

#include <QByteArray>
#include <QHash>

namespace Fakes {

// The proxy variables of the user's session while it lives, as the program reads them at every
// request: each given one set, every other one unset. Those of the test's own environment come
// back afterwards.
class ProxyVariables
{
public:
    explicit ProxyVariables(const QHash<QByteArray, QByteArray> &set);
    ~ProxyVariables();
    ProxyVariables(const ProxyVariables &) = delete;
    ProxyVariables &operator=(const ProxyVariables &) = delete;

private:
    QHash<QByteArray, QByteArray> m_saved;
};

} // namespace Fakes
