#pragma once

#include <rest/Resource.h>

namespace Fakes {

// A download handle that transfers nothing: it reports the progress and the end the test tells it
// to, and the size the test sets.
class Resource : public Rest::Resource
{
    Q_OBJECT

public:
    explicit Resource(QString dstPath = {});

    qint64 size() const override;
    int answeredStatus() const override { return status; }
    bool wasSent() const override { return sent; }
    QDeadlineTimer hostBack() const override { return back; }
    bool isPastDeclaredSize() const override { return pastDeclaredSize; }
    bool isPartFileStale() const override { return partFileStale; }
    QByteArray validator() const override { return named; }

    void progress(qint64 received, qint64 total);
    void restart();
    void finishOk();
    void finishIOError(Rest::IOError error);
    void finishNetworkError(const Rest::Error &error);

    // What size() answers.
    qint64 written = -1;
    // What answeredStatus() answers.
    int status = 0;
    // What wasSent() answers.
    bool sent = true;
    // What hostBack() answers.
    QDeadlineTimer back{0};
    // What isPastDeclaredSize() answers.
    bool pastDeclaredSize = false;
    // What isPartFileStale() answers.
    bool partFileStale = false;
    // What validator() answers.
    QByteArray named;
};

} // namespace Fakes
