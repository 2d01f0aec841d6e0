#pragma once

#include <qtextras/modelview/TreeModel.h>

namespace Pk {
struct Doc;
}

namespace App::Private {

// The offered documentation packages, each with its id ("docId") and engine version ("version").
class DocModel : public QtExtras::TreeModel
{
public:
    explicit DocModel(QObject *parent = nullptr);

    void append(const Pk::Doc &doc);

    QHash<int, QByteArray> roleNames() const override;
};

} // namespace App::Private
