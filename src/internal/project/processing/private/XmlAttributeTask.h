#pragma once

#include <project/processing/Task.h>

namespace Pr::Private {

// Sets one attribute of an XML file, named by an XPath expression such as
// "asset/runtimes/runtime/@name[1]"; the rest of the file (comments, declaration, processing
// instructions, doctype) stays. A file that does not load is left alone; one that cannot be
// written fails the step. A query that selects no attribute changes nothing and logs nothing.
class SetXmlAttributeTask : public Task
{
    Q_OBJECT

public:
    SetXmlAttributeTask(QString path, QString attribute, QString value);
    ~SetXmlAttributeTask() override;

    void run() override;
    bool hasFailed() const override;

private:
    void warn(const QString &description) const;

    QString m_path;
    QString m_attribute;
    QString m_value;
    bool m_failed = false;
};

} // namespace Pr::Private
