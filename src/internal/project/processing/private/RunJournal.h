#pragma once

#include <QString>
#include <QStringList>

// What a run of a project task wrote, kept in the project folder until its project file is saved.
// A run killed before that leaves it behind with the stamps of the files it wrote unsaved; the
// next run of the project takes it over, so that those files are known as the program's writes
// and not taken for changes of the user's.
namespace Pr::Private {

extern const char RUN_JOURNAL[];

class RunJournal
{
public:
    explicit RunJournal(QString root);

    // The paths that an earlier run which did not end wrote; they stay in the journal, which this
    // run goes on writing.
    QStringList takeOver();
    // Adds the paths this run wrote; a journal that cannot be written is logged once.
    void note(const QStringList &paths);
    // The run ended with its project file saved: its writes are on record there.
    void close();

private:
    QString m_path;
    bool m_warned = false;
};

} // namespace Pr::Private
