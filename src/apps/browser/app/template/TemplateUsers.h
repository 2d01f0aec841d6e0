#pragma once

#include <QByteArray>
#include <QHash>

namespace App {

// How many queued project creations use each template version. Kept apart from the version rows,
// which come and go with every rebuild of the lists, so that a row appended again shows the
// version in use.
class TemplateUsers
{
public:
    void add(const QByteArray &id);
    // A removal more than was added is refused with a soft assertion: the count stays 0.
    // False when nothing was removed.
    bool remove(const QByteArray &id);
    int count(const QByteArray &id) const { return m_counts.value(id); }

private:
    QHash<QByteArray, int> m_counts;
};

} // namespace App
