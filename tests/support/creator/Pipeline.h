#pragma once

#include <browser/app/project_creator/Pipeline.h>

namespace Fakes {

// A prerequisite pipeline that ends and reports progress when the test says so. It keeps what it
// was told to report, so that current() and total() answer like a real pipeline's.
class Pipeline final : public App::Private::Pipeline
{
    Q_OBJECT

public:
    using App::Private::Pipeline::Pipeline;

    // What run() does before it returns: nothing, or end the pipeline at once.
    enum class OnRun {
        Wait,
        Finish,
        Fail,
    };
    OnRun onRun = OnRun::Wait;
    // The reason of a failure inside run().
    App::CreationFailure runFailure{App::CreationFailure::Reason::PackageUnknown, {}, {}};

    int runs() const { return m_runs; }

    void run() override;
    uint current() const override { return m_current; }
    uint total() const override { return m_total; }

    void finish() { emit finished(); }
    void failWith(App::CreationFailure reason) { fail(std::move(reason)); }
    void report(uint current, uint total);

Q_SIGNALS:
    // At the start of each run(), so that a test sees runs of a pipeline that is gone since.
    void ran();

private:
    int m_runs = 0;
    uint m_current = 0;
    uint m_total = 0;
};

} // namespace Fakes
