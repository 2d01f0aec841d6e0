// Hands the template presenter a catalogue of 200 templates with 10 versions each, as the service
// sends it, and times the fetch until the lists show it; beside it, jq reads the same catalogue
// written as JSON. The presenter's figure should stay under 50 ms.

#include <browser/app/template/TemplatePresenter.h>

#include <fakes/bench/Median.h>
#include <fakes/package/ServiceFixture.h>

#include <package/Registries.h>
#include <package/SdkProvider.h>
#include <package/Services/TemplateService.h>
#include <package/TemplateProvider.h>
#include <rest/records/TemplateRecords.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

// Main requires the last presenter run to end with exactly this many rows in the template model,
// so each template must become one row.
constexpr int TEMPLATES = 200;
constexpr int VERSIONS = 10;
// Each of the three timings is taken this many times and reported as the median that Bench::median
// gives.
constexpr int RUNS = 5;
// Only printed beside the presenter's figure; the exit status does not depend on it.
constexpr qint64 GOAL_MS = 50;

// Turns whole microseconds into milliseconds with one decimal: 12345 gives 12.3.
QString milliseconds(qint64 microseconds)
{
    return QString::number(microseconds / 1000.0, 'f', 1);
}

// Versions run from VERSIONS down to 1, so each template lists them newest first. For example, v =
// 3 with t = 7 gives version 1.3.0_3, id template7_1.3.0_3 and dependency 2.13.0,2.14.0.
QJsonArray catalogueJson()
{
    QJsonArray templates;
    for (int t = 0; t < TEMPLATES; ++t) {
        const QString name = QStringLiteral("template%1").arg(t);
        QJsonArray versions;
        for (int v = VERSIONS; v > 0; --v) {
            const QString version = QStringLiteral("1.%1.0_%2").arg(v).arg(v);
            versions.append(QJsonObject{
                {"internal_id", name + '_' + version},
                {"version", version},
                {"os", "linux"},
                {"dependency", QStringLiteral("2.%1.0,2.%2.0").arg(10 + v).arg(11 + v)},
                {"features", "Ready to run"},
                {"api", "csdnc,cmakecpp,vs2015cpp"},
                {"precision", "both"},
                {"bin_type", "release,development"},
                {"plugins", "OpenVR"},
                {"uncompressed_size", 3000000},
                {"size", 1000000},
                {"is_available", true},
            });
        }
        // t % 12 spreads the 200 templates over twelve topics.
        templates.append(QJsonObject{
            {"name", name},
            {"topic", QStringLiteral("Topic %1").arg(t % 12)},
            {"title", QStringLiteral("Template %1").arg(t)},
            {"description", QStringLiteral("What template %1 is for.").arg(t)},
            {"card_image", QStringLiteral("https://service.example/static/%1.png").arg(name)},
            {"images", QJsonArray{}},
            {"products", QJsonArray{"tier2_bin_pro", "tier3_bin_pro"}},
            {"versions", versions},
            {"versions_count", VERSIONS},
        });
    }
    return templates;
}

// Microseconds from the fetch to its resolved future, with every row in the lists.
qint64 timePresenter(const QVector<Rest::Template> &catalogue, int &cards)
{
    // A fresh fixture and presenter are built for each run, so no run starts from state left by
    // another.
    Fakes::ServiceFixture f;
    Pk::TemplateProvider provider(f.rest);
    Pk::SdkProvider sdkProvider(f.rest);
    Pk::TemplateService service(f.fs, f.config, f.rest);
    Pk::TemplateRegistry registry(f.fs, f.config, QStringLiteral("template/installed"));
    Pk::SdkRegistry sdks(f.fs, f.config, QStringLiteral("sdk/installed"));
    App::TemplatePresenter presenter(provider, service, registry, sdkProvider, sdks, f.fs);
    // Initialised before the timer starts, so set-up is not counted.
    presenter.init();
    QElapsedTimer timer;
    timer.start();
    // The fetch comes first and the reply second, so the timing covers issuing the request, taking
    // in the reply and filling the lists.
    const auto future = presenter.fetchTemplates();
    f.rest.templates.reply(catalogue);
    // The figure counts only if the future is ready as soon as reply returns and its value is
    // true. Otherwise the result is -1, which main counts as a failed run.
    const qint64 elapsed = future->isReady() && future->value() ? timer.nsecsElapsed() / 1000 : -1;
    // Overwritten each run, so only the last run's row count reaches the check in main.
    cards = presenter.getTemplateModel()->rowCount();
    presenter.deinit();
    return elapsed;
}

// The same without the presenter: what the catalogue provider's conversion costs alone.
qint64 timeProvider(const QVector<Rest::Template> &catalogue)
{
    Fakes::ServiceFixture f;
    Pk::TemplateProvider provider(f.rest);
    QElapsedTimer timer;
    timer.start();
    // Same order as the presenter run, fetch then reply, with none of the presenter's lists to
    // fill.
    const auto future = provider.fetch();
    f.rest.templates.reply(catalogue);
    return future->isReady() && future->value() ? timer.nsecsElapsed() / 1000 : -1;
}

qint64 timeJq(const QString &path)
{
    QProcess jq;
    // Output is thrown away rather than piped back, so the parent never reads it; the timing
    // includes starting the process.
    jq.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    jq.start(QStringLiteral("jq"), {QStringLiteral("-c"), QStringLiteral("."), path});
    // A missing jq, a one-minute timeout, a crash or a non-zero exit each give -1.
    if (!jq.waitForFinished(60000) || jq.exitStatus() != QProcess::NormalExit || jq.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1000;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    const QJsonArray json = catalogueJson();
    // The JSON is turned into records once, before any timing, and every run is handed the same
    // records.
    QVector<Rest::Template> catalogue;
    for (const QJsonValue &value : json)
        catalogue.append(Rest::Template::fromJson(value.toObject()));
    // Used only to get a file path to write the catalogue to for jq.
    Fakes::ServiceFixture files;
    const QString path = files.path(QStringLiteral("catalogue.json"));
    QFile file(path);
    // Failing to open or write the file stops before any timing, with exit status 1.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(json).toJson()) < 0) {
        out << "cannot write " << path << '\n';
        return 1;
    }
    file.close();

    std::vector<qint64> presenter;
    std::vector<qint64> provider;
    std::vector<qint64> jq;
    int cards = 0;
    // Each side all its runs in a row: a child process started between two runs of the
    // presenter slows the next one down many times over, whatever it did.
    for (int run = 0; run < RUNS; ++run) {
        presenter.push_back(timePresenter(catalogue, cards));
        provider.push_back(timeProvider(catalogue));
    }
    for (int run = 0; run < RUNS; ++run)
        jq.push_back(timeJq(path));
    // A minimum below zero means some run gave -1; the row count checked is that of the last
    // presenter run.
    const bool ok = *std::min_element(presenter.begin(), presenter.end()) >= 0
                    && *std::min_element(provider.begin(), provider.end()) >= 0
                    && *std::min_element(jq.begin(), jq.end()) >= 0 && cards == TEMPLATES;
    const qint64 presenterUs = Bench::median(presenter);
    out << "catalogue: " << TEMPLATES << " templates x " << VERSIONS << " versions, "
        << QFileInfo(path).size() / 1024 << " KiB of JSON\n";
    out << "presenter fetch (ms): " << milliseconds(presenterUs) << "  (goal under " << GOAL_MS << ")\n";
    out << "of which the catalogue provider alone (ms): " << milliseconds(Bench::median(provider)) << '\n';
    out << "jq -c . (ms): " << milliseconds(Bench::median(jq)) << '\n';
    out << "median of " << RUNS << " runs\n";
    out.flush();
    return ok ? 0 : 1;
}
