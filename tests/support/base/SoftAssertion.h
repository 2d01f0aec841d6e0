#pragma once

#include <QRegularExpression>
#include <QString>
#include <QTest>

namespace Fakes {

// The next failed soft assertion of this expression is expected; the test fails without it. Its
// file and line are not compared, so that the test survives edits of the code.
inline void expectSoftAssertion(const char *expression)
{
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression(QStringLiteral(R"(^SOFT ASSERT: "%1" in file .*, line \d+$)")
                                                .arg(QRegularExpression::escape(
                                                    QString::fromLatin1(expression)))));
}

} // namespace Fakes
