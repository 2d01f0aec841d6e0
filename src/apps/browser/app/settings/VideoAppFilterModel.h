#pragma once

#include <package/Sdk.h>
#include <project/Enums.h>

#include <tl/optional.hpp>

#include <QSortFilterProxyModel>
#include <QVariant>

namespace App::Private {

// Hides the video APIs of a VideoAppModel that the chosen SDK cannot use; without an SDK every
// API stays.
class VideoAppFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QVariant sdk READ getSdk WRITE setSdk)

public:
    explicit VideoAppFilterModel(QObject *parent = nullptr);

    QVariant getSdk() const;
    // A null value drops the SDK; a value that is no SDK counts as an empty SDK record.
    void setSdk(const QVariant &sdk);

    bool videoAppSupported(Pr::VideoApp api) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    tl::optional<Pk::Sdk> m_sdk;
};

} // namespace App::Private
