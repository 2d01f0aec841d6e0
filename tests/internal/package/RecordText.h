/*
 * Teaches QTest to print each package record type through its stream operator, so a failed
 * QCOMPARE shows both whole records. Every specialization forwards to one template helper.
 */
#pragma once

#include <package/Addon.h>
#include <package/Browser.h>
#include <package/Demo.h>
#include <package/Doc.h>
#include <package/LatestSdk.h>
#include <package/SamplesPack.h>
#include <package/Sdk.h>
#include <package/Template.h>
#include <package/Tool.h>

#include <QTest>

#include <sstream>

// Failed comparisons of package records print the whole record through its debug printer.
namespace QTest {

// Returns a qstrdup copy, allocated with new[], which QTest frees after printing.
template <typename Record>
char *recordText(const Record &record)
{
    std::ostringstream out;
    out << record;
    return qstrdup(out.str().c_str());
}

template <> inline char *toString(const Pk::Sdk &r) { return recordText(r); }
template <> inline char *toString(const Pk::Addon &r) { return recordText(r); }
template <> inline char *toString(const Pk::Asset &r) { return recordText(r); }
template <> inline char *toString(const Pk::Demo &r) { return recordText(r); }
template <> inline char *toString(const Pk::Doc &r) { return recordText(r); }
template <> inline char *toString(const Pk::Tool &r) { return recordText(r); }
template <> inline char *toString(const Pk::Browser &r) { return recordText(r); }
template <> inline char *toString(const Pk::SamplesPack &r) { return recordText(r); }
template <> inline char *toString(const Pk::Template &r) { return recordText(r); }
template <> inline char *toString(const Pk::TemplateVersion &r) { return recordText(r); }
template <> inline char *toString(const Pk::LatestSdk &r) { return recordText(r); }

} // namespace QTest
