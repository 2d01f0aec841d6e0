/*
 * Reads every built-in SDK metadata document from the Qt resources into one table ordered by
 * internal version. A lookup answers with the record of the nearest release at or below the asked
 * version. The table is a function-local static, so buildTable runs once and later calls only scan
 * the table.
 */
#include "SdkMetaTable.h"

#include <QFile>
#include <QPair>
#include <QVector>

// The resources live in a static library, so nothing would register them before the first use.
static void initSdkMetaResources()
{
    Q_INIT_RESOURCE(sdk_meta);
}

namespace Pr {
namespace {

struct Document
{
    quint16 internalVersion;
    const char *path;
};

// Ascending internal versions. 50 and 52 were never released.
constexpr Document DOCUMENTS[] = {
    {44, ":/sdk_meta/sdk_meta_2_9.xml"},  {45, ":/sdk_meta/sdk_meta_2_10.xml"},
    {46, ":/sdk_meta/sdk_meta_2_11.xml"}, {47, ":/sdk_meta/sdk_meta_2_12.xml"},
    {48, ":/sdk_meta/sdk_meta_2_13.xml"}, {49, ":/sdk_meta/sdk_meta_2_14.xml"},
    {51, ":/sdk_meta/sdk_meta_2_15.xml"}, {53, ":/sdk_meta/sdk_meta_2_16.xml"},
    {54, ":/sdk_meta/sdk_meta_2_17.xml"}, {55, ":/sdk_meta/sdk_meta_2_18.xml"},
    {56, ":/sdk_meta/sdk_meta_2_19.xml"}, {57, ":/sdk_meta/sdk_meta_2_20.xml"},
    {58, ":/sdk_meta/sdk_meta_2_21.xml"}, {59, ":/sdk_meta/sdk_meta_2_22.xml"},
};

using Table = QVector<QPair<quint16, SdkMeta>>;

Table buildTable()
{
    initSdkMetaResources();
    Table table;
    table.reserve(int(std::size(DOCUMENTS)));
    for (const Document &document : DOCUMENTS) {
        QFile file(QString::fromLatin1(document.path));
        file.open(QIODevice::ReadOnly);
        table.append({document.internalVersion, SdkMeta::from_xml(file.readAll())});
    }
    return table;
}

} // namespace

const SdkMeta &getMeta(quint16 internalVersion)
{
    static const Table table = buildTable();
    // Starting at entry 0 sends any version below 44 to the oldest document. The loop keeps the
    // last index whose version fits, so 52 picks 51, and 60 picks 59.
    int chosen = 0;
    for (int i = 0; i < table.size(); ++i) {
        if (table[i].first <= internalVersion)
            chosen = i;
    }
    return table[chosen].second;
}

} // namespace Pr
