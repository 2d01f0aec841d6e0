/*
 * Loads the samples lists of the selected SDK into four section models, one per list file, and
 * carries out run, edit and open-folder actions on a sample. selectSdk drops the rows of any
 * previous SDK, looks the new one up and, when it is found, refills each model through fillModel.
 * fillModel reads the list XML from inside the SDK folder, drops samples whose path leaves that
 * folder or whose files are absent, and appends the sections that keep any samples. Every action
 * first passes isUsable, which needs a selected SDK and a sample path that stays below its folder,
 * and then resolves paths against the SDK folder.
 */
#include "SamplePresenter.h"

#include <browser/AppNamespace.h>
#include <browser/app/desktop/OpenOnDesktop.h>
#include <browser/app/project/ProjectErrorText.h>
#include <browser/app/settings/SettingsPresenter.h>

#include <base/SoftAssert.h>
#include <fs/ConfinedPath.h>
#include <fs/IFileSystem.h>
#include <fs/Utils.h>
#include <project/NameRules.h>
#include <project/provider/PackageProvider.h>
#include <project/runner/Run.h>
#include <project/sdkmeta/RunOpts.h>
#include <project/sdkmeta/VideoRules.h>
#include <utils/Host.h>
#include <utils/notify/INotifyService.h>

#include <QUrl>
#include <QVariantList>

#include <pugixml.hpp>

#include <utility>

namespace App {
namespace Private {
namespace {

// One row per section, holding the section by value. The checked flag lives only in the item and
// starts false, so every refill shows all sections closed again.
class SectionItem : public QtExtras::TreeItem
{
public:
    explicit SectionItem(Pr::SampleSection section)
        : m_section(std::move(section))
    {
    }

    QVariant data(int column, int role) const override
    {
        if (column > 0)
            return {};
        switch (role) {
        case SamplesModel::NameRole:
            return m_section.name;
        case SamplesModel::TitleRole:
            return m_section.title;
        case SamplesModel::DescriptionRole:
            return m_section.description;
        case SamplesModel::ImageRole:
            return QUrl::fromLocalFile(m_section.imagePath);
        // The samples are wrapped one by one into a QVariantList, so QML receives an array of
        // Pr::Sample values.
        case SamplesModel::SamplesRole: {
            QVariantList samples;
            for (const Pr::Sample &sample : m_section.samples)
                samples.append(QVariant::fromValue(sample));
            return samples;
        }
        case SamplesModel::CheckedRole:
            return m_checked;
        default:
            return {};
        }
    }

    // Only the checked role of column 0 is writable; any other role or column is refused with
    // false.
    bool setData(int column, const QVariant &value, int role) override
    {
        if (column > 0 || role != SamplesModel::CheckedRole)
            return false;
        m_checked = value.toBool();
        return true;
    }

private:
    Pr::SampleSection m_section;
    bool m_checked = false;
};

} // namespace

SamplesModel::SamplesModel(QObject *parent)
    : QtExtras::TreeModel(parent)
{
}

QHash<int, QByteArray> SamplesModel::roleNames() const
{
    return {
        {NameRole, "name"},
        {TitleRole, "title"},
        {DescriptionRole, "description"},
        {ImageRole, "image"},
        {SamplesRole, "samples"},
        {CheckedRole, "checked"},
    };
}

int SamplesModel::size() const
{
    return rootItem()->childCount();
}

bool SamplesModel::empty() const
{
    return size() == 0;
}

void SamplesModel::fill(const QVector<Pr::SampleSection> &sections)
{
    for (const Pr::SampleSection &section : sections)
        rootItem()->pushBack(new SectionItem(section));
    // Emitted once per fill rather than once per section; it is the notify signal of both size and
    // empty.
    emit updated();
}

void SamplesModel::reset()
{
    clear();
    // After the clear, updated tells QML that size is now zero and empty is true.
    emit updated();
}

} // namespace Private

namespace {

const char CPP_LIST[] = "source/samples/.meta/meta.xml";
const char CS_LIST[] = "source/csharp/samples/.meta/meta.xml";
const char SCRIPT_LIST[] = "data/samples/.meta/meta.xml";
const char THIRDPARTY_LIST[] = "source/samples/.meta/meta_3rdparty.xml";
// Upper bound on the bytes read from one list file: 4 MiB.
constexpr qint64 MAX_SAMPLES_LIST_SIZE = 4 * 1024 * 1024;

// A script sample's path names a file without extension, so the ".cpp" source beside it is
// checked; other types name a folder. Example: a script path "data/samples/x" checks
// "<sdk>/data/samples/x.cpp".
bool filesArePresent(const Pr::Sample &sample, const Pr::Sdk &sdk, const Fs::IFileSystem &fs)
{
    const QString path = Fs::join(sdk.path, sample.path);
    if (sample.type == Pr::Sample::Script)
        return fs.isFile(path + QLatin1String(".cpp"));
    return fs.isDir(path);
}

// The samples whose files are present; false when the list named a sample outside the SDK.
bool keepPresentSamples(Pr::SampleSection &section, const Pr::Sdk &sdk, const Fs::IFileSystem &fs)
{
    bool allInside = true;
    QVector<Pr::Sample> kept;
    // A sample whose path leaves the folder is dropped and clears allInside, but the scan goes on.
    // An absent sample is dropped without a warning.
    for (const Pr::Sample &sample : std::as_const(section.samples)) {
        if (!Fs::staysBelow(sample.path))
            allInside = false;
        else if (filesArePresent(sample, sdk, fs))
            kept.append(sample);
    }
    section.samples = std::move(kept);
    return allInside;
}

// The sections of the list the SDK folder holds at the relative path; none when it is missing or
// is no regular file of that folder. Read on the GUI thread, so a pipe is never waited on.
QVector<Pr::SampleSection> readSamplesList(const Pr::Sdk &sdk, const QString &relativePath,
                                           const Fs::IFileSystem &fs)
{
    // The last link is followed while resolving; no result means the path would end outside the
    // SDK folder.
    const auto placed = Fs::resolveInsideRoot(sdk.path, relativePath, Fs::LastLink::Followed);
    if (!placed) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("Samples list outside the SDK folder, not read (%1)")
                   .arg(Fs::join(sdk.path, relativePath));
        return {};
    }
    const auto bytes = fs.readFile(*placed, MAX_SAMPLES_LIST_SIZE);
    // A read that yields nothing gives an empty list, with no warning of its own.
    if (!bytes)
        return {};
    pugi::xml_document document;
    document.load_buffer(bytes->constData(), static_cast<size_t>(bytes->size()));
    // A document that getSamplesFromXml rejects becomes no sections through value_or.
    return Pr::getSamplesFromXml(document).value_or(QVector<Pr::SampleSection>());
}

} // namespace

void fillModel(Private::SamplesModel &model, const Pr::Sdk &sdk, const char *relativePath,
               const Fs::IFileSystem &fs)
{
    QVector<Pr::SampleSection> sections = readSamplesList(sdk, QString::fromUtf8(relativePath), fs);

    bool allInside = true;
    QVector<Pr::SampleSection> kept;
    for (Pr::SampleSection &section : sections) {
        // The call comes before the && so that every section is filtered even after an earlier one
        // has cleared allInside; with the operands swapped, later sections would keep their
        // escaping samples.
        allInside = keepPresentSamples(section, sdk, fs) && allInside;
        // A section left without samples is not shown at all.
        if (section.samples.isEmpty())
            continue;
        // An image path that leaves the SDK folder becomes an empty string, which ImageRole turns
        // into an empty URL.
        section.imagePath = Fs::staysBelow(section.imagePath) ? Fs::join(sdk.path, section.imagePath)
                                                              : QString();
        kept.append(std::move(section));
    }
    // One warning per list file, not one per dropped sample.
    if (!allInside)
        qCWarning(log_cat) << "Samples outside the SDK folder left out of"
                           << Fs::join(sdk.path, QString::fromUtf8(relativePath));
    model.fill(kept);
}

SamplePresenter::SamplePresenter(Fs::IFileSystem &fs, const Pr::PackageProvider &packages,
                                 const SettingsPresenter &settings, Utils::INotifyService &notify,
                                 QObject *parent)
    : QObject(parent)
    , m_fs(fs)
    , m_packages(packages)
    , m_settings(settings)
    , m_notify(notify)
    , m_cpp(std::make_unique<Private::SamplesModel>())
    , m_cs(std::make_unique<Private::SamplesModel>())
    , m_brs(std::make_unique<Private::SamplesModel>())
    , m_thirdparty(std::make_unique<Private::SamplesModel>())
{
}

SamplePresenter::~SamplePresenter() = default;

QAbstractItemModel *SamplePresenter::cppModel() const
{
    return m_cpp.get();
}

QAbstractItemModel *SamplePresenter::csModel() const
{
    return m_cs.get();
}

QAbstractItemModel *SamplePresenter::brsModel() const
{
    return m_brs.get();
}

QAbstractItemModel *SamplePresenter::thirdpartyModel() const
{
    return m_thirdparty.get();
}

void SamplePresenter::selectSdk(const QByteArray &id)
{
    // The old SDK's rows go before the lookup, so a failed lookup leaves all four lists empty.
    if (m_sdk)
        reset();
    // The id is cut at its first NUL byte, so "abc" followed by NUL and more bytes looks up "abc";
    // an id without NUL is used whole.
    const int end = id.indexOf('\0');
    const QString text = QString::fromUtf8(end < 0 ? id : id.left(end));
    const auto found = m_packages.findSdkById(text);
    // The found SDK is copied into m_sdk, so the selection keeps the values it had at this moment.
    m_sdk = found ? tl::make_optional(*found) : tl::nullopt;
    if (m_sdk)
        refreshModels();
}

void SamplePresenter::reset()
{
    m_cpp->reset();
    m_cs->reset();
    m_brs->reset();
    m_thirdparty->reset();
}

void SamplePresenter::refreshModels()
{
    // The four lists are read independently: a missing or unreadable list empties only its own
    // model.
    fillModel(*m_cpp, *m_sdk, CPP_LIST, m_fs);
    fillModel(*m_cs, *m_sdk, CS_LIST, m_fs);
    fillModel(*m_brs, *m_sdk, SCRIPT_LIST, m_fs);
    fillModel(*m_thirdparty, *m_sdk, THIRDPARTY_LIST, m_fs);
}

bool SamplePresenter::isUsable(const Pr::Sample &sample) const
{
    if (!m_sdk)
        return false;
    // fillModel never puts such a sample into a model; the assert refuses one that arrives by any
    // other way.
    BASE_ASSERT(Fs::staysBelow(sample.path), return false);
    return true;
}

// Called only after isUsable has passed, since m_sdk is dereferenced without a check.
void SamplePresenter::start(const Pr::Sample &sample, bool editor)
{
    Pr::RunOpts opts = editor ? Pr::RunOpts::create(sample, *m_sdk, Pr::RunOpts::RunEditorTag{})
                              : Pr::RunOpts::create(sample, *m_sdk);
    // The global video settings are laid over the sample's own run options before the run.
    Pr::applyGlobalVideoSettings(opts, *m_sdk, m_settings.toVideoSettings());
    const Pr::RunResult result = Pr::run(opts, m_fs);
    // The user sees the sample's full folder, and editor lets the error text name the action that
    // failed.
    if (!result) {
        m_notify.warning(tr("Cannot Run Sample"),
                         Private::mapRunError(result.error(), Fs::join(m_sdk->path, sample.path),
                                              editor));
    }
}

void SamplePresenter::run(const Pr::Sample &sample)
{
    if (isUsable(sample))
        start(sample, false);
}

void SamplePresenter::edit(const Pr::Sample &sample)
{
    if (!isUsable(sample))
        return;
    // Script samples open in the SDK's editor through a run. Other samples open their project file
    // with the desktop's handler, and nothing happens when no project file is found.
    if (sample.type == Pr::Sample::Script) {
        start(sample, true);
        return;
    }
    const auto projectFile = Pr::getProjectFilepath(sample, *m_sdk);
    if (projectFile)
        openOnDesktop(*projectFile, m_notify);
}

void SamplePresenter::openFolder(const Pr::Sample &sample)
{
    if (!isUsable(sample))
        return;
    // A script sample's path names a file, as filesArePresent shows, so Fs::getPath takes its
    // folder part; the paths of other samples are folders already.
    const QString folder =
        sample.type == Pr::Sample::Script ? Fs::getPath(sample.path) : sample.path;
    openOnDesktop(Fs::join(m_sdk->path, folder), m_notify);
}

bool SamplePresenter::isRunnable(const Pr::Sample &sample) const
{
    if (!isUsable(sample))
        return false;
    const QString folder = Fs::join(m_sdk->path, sample.path);
    // A script needs no build and is always runnable. A C++ sample needs its executable, named in
    // the host's way, inside its folder; a C# sample's path itself must be a file.
    switch (sample.type) {
    case Pr::Sample::Script:
        return true;
    case Pr::Sample::Cpp:
        return m_fs.isFile(Fs::join(folder, Utils::Host::toExecName(sample.project)));
    case Pr::Sample::CSharp:
        return m_fs.isFile(folder);
    }
    // Reached only for a type value outside the enumerators.
    return false;
}

bool SamplePresenter::isEditable(const Pr::Sample &sample) const
{
    if (!isUsable(sample))
        return false;
    // Scripts are always editable; other samples are editable only when a project file is found
    // for them.
    return sample.type == Pr::Sample::Script || Pr::getProjectFilepath(sample, *m_sdk).has_value();
}

} // namespace App
