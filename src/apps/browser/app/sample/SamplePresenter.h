#pragma once

#include <project/Samples.h>
#include <project/Sdk.h>
#include <qtextras/modelview/TreeModel.h>

#include <QAbstractItemModel>
#include <QByteArray>
#include <QObject>

#include <memory>

#include <tl/optional.hpp>

namespace Fs {
class IFileSystem;
}
namespace Pr {
class PackageProvider;
}
namespace Utils {
class INotifyService;
}

namespace App {

class SettingsPresenter;

namespace Private {

// The sections of one samples list of an SDK, each with its samples; a row opens and closes
// through its "checked" role.
class SamplesModel : public QtExtras::TreeModel
{
    Q_OBJECT
    Q_PROPERTY(int size READ size NOTIFY updated)
    Q_PROPERTY(bool empty READ empty NOTIFY updated)

public:
    enum Roles {
        NameRole = Qt::UserRole + 8,
        TitleRole,
        DescriptionRole,
        ImageRole,
        SamplesRole,
        CheckedRole,
    };

    explicit SamplesModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    int size() const;
    bool empty() const;

    // Appends without emptying first.
    void fill(const QVector<Pr::SampleSection> &sections);
    void reset();

signals:
    void updated();
};

} // namespace Private

// Reads one samples list of the SDK, keeping only samples whose files are there and that stay
// inside the SDK folder.
void fillModel(Private::SamplesModel &model, const Pr::Sdk &sdk, const char *relativePath,
               const Fs::IFileSystem &fs);

// The samples that ship inside the default SDK, for the "Sample" page. GUI thread only.
class SamplePresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *cppModel READ cppModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *csModel READ csModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *brsModel READ brsModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *thirdpartyModel READ thirdpartyModel CONSTANT)

public:
    SamplePresenter(Fs::IFileSystem &fs, const Pr::PackageProvider &packages,
                    const SettingsPresenter &settings, Utils::INotifyService &notify,
                    QObject *parent = nullptr);
    ~SamplePresenter() override;

    QAbstractItemModel *cppModel() const;
    QAbstractItemModel *csModel() const;
    QAbstractItemModel *brsModel() const;
    QAbstractItemModel *thirdpartyModel() const;

    // The empty id, or one of no installed SDK, selects none and empties the lists.
    Q_INVOKABLE void selectSdk(const QByteArray &id);

    // Without a selected SDK, or for a sample outside its folder, these do nothing and answer
    // false.
    Q_INVOKABLE void run(const Pr::Sample &sample);
    Q_INVOKABLE void edit(const Pr::Sample &sample);
    Q_INVOKABLE void openFolder(const Pr::Sample &sample);
    // Asked of the disk on every call: a program built after the selection enables Run.
    Q_INVOKABLE bool isRunnable(const Pr::Sample &sample) const;
    Q_INVOKABLE bool isEditable(const Pr::Sample &sample) const;

private:
    void reset();
    void refreshModels();
    bool isUsable(const Pr::Sample &sample) const;
    void start(const Pr::Sample &sample, bool editor);

    Fs::IFileSystem &m_fs;
    const Pr::PackageProvider &m_packages;
    const SettingsPresenter &m_settings;
    Utils::INotifyService &m_notify;
    tl::optional<Pr::Sdk> m_sdk;
    std::unique_ptr<Private::SamplesModel> m_cpp;
    std::unique_ptr<Private::SamplesModel> m_cs;
    std::unique_ptr<Private::SamplesModel> m_brs;
    std::unique_ptr<Private::SamplesModel> m_thirdparty;
};

} // namespace App
