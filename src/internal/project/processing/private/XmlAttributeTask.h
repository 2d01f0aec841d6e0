#pragma once

#include <project/FileList.h>
#include <project/processing/Task.h>

namespace Pr::Private {

// Sets one attribute of an XML file, named by an XPath expression such as
// "asset/runtimes/runtime/@name[1]"; the rest of the file (comments, declaration, processing
// instructions, doctype) stays. A file that does not load is left alone; one that cannot be
// written fails the step. A query that selects no attribute changes nothing and logs nothing. The
// file, an absolute path below the root, is written through the door (rewriteProjectFile): one
// the user changed keeps its content and the edited version goes to its side file.
class SetXmlAttributeTask : public Task
{
    Q_OBJECT

public:
    SetXmlAttributeTask(QString root, QString path, FileList &list, QString attribute, QString value);
    ~SetXmlAttributeTask() override;

    void run() override;
    bool hasFailed() const override;

private:
    void warn(const QString &description) const;

    QString m_root;
    QString m_path;
    FileList &m_list;
    QString m_attribute;
    QString m_value;
    bool m_failed = false;
};

} // namespace Pr::Private
