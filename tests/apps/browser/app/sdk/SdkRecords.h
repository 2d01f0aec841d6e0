#pragma once

#include <package/Sdk.h>
#include <package/Task.h>

// An SDK record with the fields the SDK page reads.
inline Pk::Sdk makeSdk(QByteArray id, QByteArray version, QByteArray editionId,
                       Pr::Edition edition = Pr::Edition::Gantry, Pr::SdkType type = Pr::SdkType::Bin)
{
    Pk::Sdk sdk;
    sdk.id = std::move(id);
    sdk.version = std::move(version);
    sdk.editionId = std::move(editionId);
    sdk.edition = edition;
    sdk.type = type;
    sdk.name = QStringLiteral("BRAKMOR 2 ") + QString::fromLatin1(sdk.id);
    sdk.productId = "product-" + sdk.id;
    return sdk;
}

// A package task whose kind and progress the test sets.
class SettableTask : public Pk::Task
{
    Q_OBJECT

public:
    explicit SettableTask(Type type)
        : Pk::Task("task", QStringLiteral("task"))
        , m_type(type)
    {
    }

    Type type() const override { return m_type; }

private:
    const Type m_type;
};
