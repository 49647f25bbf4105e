#pragma once
// The program's own pages for the length of a test: files written into the pages folder beside
// the program (web::localPagesFolder()), removed again afterwards, with the folder itself when
// the test made it.

#include "platform/web/AddressGate.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace webtest {

class OwnPages final {
public:
    OwnPages() : m_folder(web::localPagesFolder()), m_made(!QDir(m_folder).exists()) { QDir().mkpath(m_folder); }
    ~OwnPages()
    {
        for (const QString& file : m_files)
            QFile::remove(file);
        if (m_made)
            QDir().rmdir(m_folder);
    }
    OwnPages(const OwnPages&) = delete;
    OwnPages& operator=(const OwnPages&) = delete;

    // Writes a file of that name and answers its file: URL.
    QString add(const QString& name, const QByteArray& body)
    {
        const QString path = QDir(m_folder).filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(body);
        m_files << path;
        return QUrl::fromLocalFile(path).toString();
    }

private:
    QString m_folder;
    bool m_made;
    QStringList m_files;
};

} // namespace webtest
