/*
 * Exercises the conversion of each catalogue reply into package values. The first byte picks one
 * of ten record kinds, and the remaining bytes are parsed as JSON into the value that stands for
 * the reply's "data" member. Seven kinds are keyed maps that convertEach walks entry by entry. The
 * browser and latest SDK kinds are single records. Templates are a list whose versions are
 * converted as well. The converted values are dropped, because only the reading and converting is
 * under test.
 */
#include <FuzzSupport.h>

#include <package/Catalogue.h>
#include <rest/private/ResponseData.h>

#include <QJsonArray>
#include <QJsonDocument>

// The service's catalogue records and their conversion into packages: the first byte chooses the
// catalogue, the rest is the "data" member of the reply as JSON.
namespace {

template <class Record, class Package>
void convertEach(const QJsonValue &data, Package (*convert)(const std::pair<QString, Record> &))
{
    // The data is read as a map from key to record, so every entry of a JSON object becomes one
    // record to convert.
    const auto catalogue = Rest::Private::readData<QHash<QString, Record>>(data);
    // Each entry is handed over as a (key, record) pair, because the converters take the key
    // alongside the record.
    for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it)
        convert({it.key(), it.value()});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace Pk::Private;
    if (size == 0)
        return 0;
    // The first byte is skipped here because it only picks the case; a document that fails to
    // parse comes back empty.
    const QJsonDocument document = QJsonDocument::fromJson(Fuzz::bytes(data + 1, size - 1));
    // A top-level array stays an array, and anything else is taken as the document's object, which
    // is empty for invalid JSON.
    const QJsonValue json = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    // The modulo folds all 256 byte values onto the ten cases, so a first byte of 17 gives 7 and
    // reads a browser record.
    switch (data[0] % 10) {
    case 0:
        convertEach<Rest::Sdk>(json, &toSdk);
        break;
    case 1:
        convertEach<Rest::Addon>(json, &toAddon);
        break;
    case 2:
        convertEach<Rest::Asset>(json, &toAsset);
        break;
    case 3:
        convertEach<Rest::Demo>(json, &toDemo);
        break;
    case 4:
        convertEach<Rest::Doc>(json, &toDoc);
        break;
    case 5:
        convertEach<Rest::SamplePack>(json, &toSamplesPack);
        break;
    case 6:
        convertEach<Rest::Tool>(json, &toTool);
        break;
    case 7:
        toBrowser(Rest::Private::readData<Rest::Browser>(json));
        break;
    case 8:
        toLatestSdk(Rest::Private::readData<Rest::LatestSdk>(json));
        break;
    case 9:
        // Each template is converted, then each of its versions is converted together with the
        // name of the template that holds it.
        for (const Rest::Template &templ : Rest::Private::readData<QVector<Rest::Template>>(json)) {
            toTemplate(templ);
            for (const Rest::TemplateVersion &version : templ.versions)
                toTemplateVersion(version, templ.name);
        }
        break;
    }
    return 0;
}
