#include "JobImpl.h"

#include "SharedCopy.h"
#include "RunJournal.h"
#include "SaveProjectTask.h"

#include <project/processing/CopyWorkers.h>

#include <fs/ConfinedPath.h>
#include <fs/Utils.h>

#include <tl/optional.hpp>

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace Pr::Private {

namespace {

// Steps taken together at most, so that the percent still moves.
constexpr std::size_t STEPS_TOGETHER = 256;

// The paths that steps taken together read and write, the links on their way followed, so that
// none of them reaches what another one writes. A folder an earlier step made ready takes
// the later steps' entries below it.
class StepsApart
{
public:
    // False, adding nothing, when the step meets one added before.
    bool add(const SharedCopy &step)
    {
        if (m_closed)
            return false;
        const SharedCopy::Places &places = step.places();
        const QString &relative = places.written;
        const tl::optional<QString> folder =
            Fs::resolveInsideRoot(places.projectRoot, QFileInfo(relative).path(), Fs::LastLink::Followed);
        // What cannot be told apart goes alone: a folder not there yet is made by a step, whose
        // order with the others then counts.
        if (!folder || !QFileInfo(*folder).isDir() || QFileInfo(relative).fileName().isEmpty()) {
            m_closed = true;
            return m_steps++ == 0;
        }
        const QString destination = Fs::join(QFileInfo(*folder).canonicalFilePath(), QFileInfo(relative).fileName());
        const QStringList sources = places.read.isEmpty() ? QStringList() : placesOf(places.read);
        if (!places.read.isEmpty() && sources.isEmpty()) {
            m_closed = true;
            return m_steps++ == 0;
        }
        if (meets(destination, m_written, m_writtenFolders) || meets(destination, m_read, m_readFolders)
            || m_made.contains(destination) || m_madeFolders.contains(destination)) {
            return false;
        }
        for (const QString &source : sources) {
            if (meets(source, m_written, m_writtenFolders) || meets(source, m_made, m_madeFolders))
                return false;
        }
        if (places.writes == SharedCopy::Writes::Folder)
            addWithFolders(destination, m_made, m_madeFolders);
        else
            addWithFolders(destination, m_written, m_writtenFolders);
        for (const QString &source : sources)
            addWithFolders(source, m_read, m_readFolders);
        ++m_steps;
        return true;
    }

private:
    // Where the path is read, every link on the way followed, as the destinations are: its name in
    // its folder, which a step before it may replace, and where it leads, in the project too, which
    // a step before it may write. Empty where neither it nor its folder is there.
    static QStringList placesOf(const QString &path)
    {
        const QFileInfo entry(QDir::cleanPath(path));
        const QString folder = QFileInfo(entry.path()).canonicalFilePath();
        if (folder.isEmpty())
            return {};
        const QString named = Fs::join(folder, entry.fileName());
        const QString reached = entry.canonicalFilePath();
        return reached.isEmpty() || reached == named ? QStringList{named} : QStringList{named, reached};
    }

    static bool meets(const QString &path, const QSet<QString> &paths, const QSet<QString> &folders)
    {
        if (paths.contains(path) || folders.contains(path))
            return true;
        for (QString folder = QFileInfo(path).path(); folder.size() > 1 && folder != QLatin1String(".");
             folder = QFileInfo(folder).path()) {
            if (paths.contains(folder))
                return true;
        }
        return false;
    }

    static void addWithFolders(const QString &path, QSet<QString> &paths, QSet<QString> &folders)
    {
        paths.insert(path);
        for (QString folder = QFileInfo(path).path(); folder.size() > 1 && folder != QLatin1String(".");
             folder = QFileInfo(folder).path()) {
            folders.insert(folder);
        }
    }

    QSet<QString> m_written;
    QSet<QString> m_writtenFolders;
    QSet<QString> m_read;
    QSet<QString> m_readFolders;
    QSet<QString> m_made;
    QSet<QString> m_madeFolders;
    int m_steps = 0;
    bool m_closed = false;
};

} // namespace

JobImpl::JobImpl(std::vector<std::unique_ptr<Task>> tasks, std::shared_ptr<ProcessingState> state,
                 std::function<void()> rollback, int workers)
    : state_(std::move(state))
    , tasks_(std::move(tasks))
    , rollback_(std::move(rollback))
    , workers_(workers)
{
}

JobImpl::~JobImpl()
{
    for (auto &task : tasks_)
        task.reset();
}

void JobImpl::run(Tbb::JobPtr, Tbb::Thread *)
{
    tl::optional<RunJournal> journal;
    bool started = true;
    // A run that changes a project's record, or saves a new one, keeps a journal; a creation too,
    // so that one completing it after a kill knows the temporaries that the kill left.
    if (!state_->journalRoot.isEmpty()
        && (!state_->fileList.isEmpty() || savesProjectFile() || !state_->completedProjectId.isEmpty())) {
        journal.emplace(state_->journalRoot, savesProjectFile() ? savedProjectId() : state_->completedProjectId,
                        state_->sourceFolders);
        // What an earlier run killed before its save placed gets the stamps that run could not
        // save; what the user changed since stays theirs.
        started = journal->takeOver(state_->fileList);
        state_->fileList.setPlacementsJournal(
            [&journal](FileList::PlacementStage stage, const QVector<FileList::Placement> &placements) {
                journal->notePlacements(stage, placements);
            });
        state_->fileList.setFolderJournal([&journal](FileList::PlacementStage stage, const QString &path, int holder) {
            journal->noteFolder(stage, path, holder);
        });
        state_->fileList.setPlacedIdentity([&journal](const QString &path) { return journal->placed(path); });
        state_->fileList.setClaimTaking([&journal](const QString &path) { journal->takeClaim(path); });
    }
    if (!started) {
        // Without its journal a kill would leave the run's files for the user's: nothing is
        // written, and the project file is not saved either.
        ++failed_steps_;
        project_file_failed_ = true;
    }
    const std::size_t count = tasks_.size();
    uint lastPercent = 0;
    for (std::size_t done = 0; started && done < count;) {
        // An edit made before the programs start stays the user's whatever they do.
        const QSet<QString> changedBefore =
            journal && tasks_[done]->letsProgramsWrite() ? journal->changedSincePlaced(*tasks_[done]) : QSet<QString>();
        const std::size_t ran = runFrom(done);
        for (std::size_t i = done; i < done + ran; ++i) {
            const Task &task = *tasks_[i];
            if (task.hasFailed()) {
                ++failed_steps_;
                if (const QString path = task.placedPath(); !path.isEmpty())
                    failed_paths_ << path;
                if (qobject_cast<const SaveProjectTask *>(&task))
                    project_file_failed_ = true;
            }
            if (journal && task.letsProgramsWrite())
                journal->retakePlaced(changedBefore, task);
        }
        done += ran;
        if (cancelled_.load())
            break;
        // Single precision on purpose: the percents users have always seen, 52 after 53 of 100.
        const float fraction = float(done) / float(count);
        const float product = fraction * 100.0f;
        const auto percent = static_cast<uint>(product);
        if (percent > lastPercent) {
            lastPercent = percent;
            Q_EMIT progressChanged(percent);
        }
    }
    const bool ended = !cancelled_.load() && !project_file_failed_.load();
    const bool rollsBack = rollback_ && !ended;
    // A rollback takes back what the run made: the journal's file goes first, as nothing it names
    // is left for a later run to judge, and what it knows the run placed judges what is taken back.
    if (journal && started && (ended || rollsBack))
        journal->close(rollsBack ? RunJournal::Claims::Dropped : RunJournal::Claims::Carried);
    if (rollsBack)
        rollback_();
    state_->fileList.setPlacementsJournal({});
    state_->fileList.setPlacementJournal({});
    state_->fileList.setFolderJournal({});
    state_->fileList.setPlacedIdentity({});
    state_->fileList.setClaimTaking({});
    rolled_back_ = rollsBack;
}

const SaveProjectTask *JobImpl::projectSave() const
{
    for (const auto &task : tasks_) {
        if (const auto *save = qobject_cast<const SaveProjectTask *>(task.get()))
            return save;
    }
    return nullptr;
}

bool JobImpl::savesProjectFile() const
{
    return projectSave() != nullptr;
}

QString JobImpl::savedProjectId() const
{
    const SaveProjectTask *save = projectSave();
    return save ? save->projectId() : QString();
}

std::size_t JobImpl::runFrom(std::size_t first)
{
    std::vector<SharedCopy *> steps;
    // Where the copies of each step begin among all of them, and where the last ends.
    std::vector<int> starts{0};
    StepsApart apart;
    for (std::size_t i = first; i < tasks_.size() && steps.size() < STEPS_TOGETHER; ++i) {
        auto *step = dynamic_cast<SharedCopy *>(tasks_[i].get());
        // Once cancelled, no other step is made ready.
        if (!step || (!steps.empty() && cancelled_.load()) || !apart.add(*step))
            break;
        // Made ready before the next one is looked at: a folder it made is where that one writes.
        starts.push_back(starts.back() + step->prepareCopies(workers_));
        steps.push_back(step);
        if (!step->letsOthersFollow())
            break;
    }
    if (steps.empty()) {
        tasks_[first]->run();
        return 1;
    }
    std::vector<std::size_t> stepOf;
    for (std::size_t s = 0; s < steps.size(); ++s)
        stepOf.insert(stepOf.end(), size_t(starts[s + 1] - starts[s]), s);
    const auto copyAt = [&](int index) {
        const std::size_t s = stepOf[size_t(index)];
        steps[s]->copyAt(index - starts[s]);
    };
    const int total = starts.back();
    const int taken = shareAmongWorkers(workers_, total, copyAt, [this] { return cancelled_.load(); });
    // A cancel ends each step that began, or that made ready what stays, and every one before it:
    // the steps run are the first ones in the queue.
    std::size_t ended = taken == total ? steps.size() : 0;
    for (std::size_t s = 0; s < steps.size(); ++s) {
        if (starts[s] < taken || steps[s]->endsOncePrepared())
            ended = std::max(ended, s + 1);
    }
    const int rest = starts[ended] - taken;
    if (rest > 0)
        shareAmongWorkers(workers_, rest, [&](int index) { copyAt(taken + index); });
    for (std::size_t s = 0; s < ended; ++s)
        steps[s]->recordCopies();
    return ended;
}

void JobImpl::cancel()
{
    cancelled_.store(true);
    Q_EMIT progressChanged(0);
}

bool JobImpl::isCancelled() const
{
    return cancelled_.load();
}

int JobImpl::size() const
{
    return int(tasks_.size());
}

int JobImpl::failedSteps() const
{
    return failed_steps_.load();
}

QStringList JobImpl::failedPaths() const
{
    return failed_paths_;
}

bool JobImpl::projectFileFailed() const
{
    return project_file_failed_.load();
}

bool JobImpl::rolledBack() const
{
    return rolled_back_.load();
}

} // namespace Pr::Private
