#include "platform/web/BrowserAvailability.h"
#include "platform/web/BrowserControl.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace {

class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, std::optional<QByteArray> value)
        : m_name(name), m_old(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt)
    {
        set(value);
    }
    ~ScopedEnvironment() { set(m_old); }

private:
    void set(const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(m_name, *value);
        else
            qunsetenv(m_name);
    }
    const char* m_name;
    std::optional<QByteArray> m_old;
};

// Writes a file; executable or not.
QString makeFile(const QTemporaryDir& dir, const QString& name, bool executable)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
    file.close();
    auto permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    file.setPermissions(permissions);
    return path;
}

TEST(BrowserAvailability, NeedsAnExecutableHelperAndTheResourcePack)
{
    QTemporaryDir dir;
    const QString helper = makeFile(dir, "QtWebEngineProcess", true);
    const QString plainFile = makeFile(dir, "not-executable", false);
    const QString pack = makeFile(dir, "qtwebengine_resources.pak", false);
    const QString missing = dir.filePath("missing");

    struct Case {
        const char* meaning;
        web::EngineFiles files;
        bool present;
    };
    const Case cases[] = {
        {"both there", {helper, pack}, true},
        {"helper missing", {missing, pack}, false},
        {"helper not executable", {plainFile, pack}, false},
        {"helper is a folder", {dir.path(), pack}, false},
        {"resource pack missing", {helper, missing}, false},
        {"nothing named", {QString(), QString()}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(web::engineFilesPresent(c.files), c.present) << c.meaning;
}

TEST(BrowserAvailability, LooksWhereTheEngineLooks)
{
    // This machine has the engine installed (the setup script installs it).
    EXPECT_TRUE(web::isBrowserControlAvailable())
        << web::installedEngineFiles().helperProgram.toStdString();

    QTemporaryDir dir;
    const QString helper = makeFile(dir, "helper", true);
    makeFile(dir, "qtwebengine_resources.pak", false);
    {
        ScopedEnvironment process("QTWEBENGINE_PROCESS_PATH", dir.filePath("missing").toUtf8());
        EXPECT_FALSE(web::isBrowserControlAvailable()) << "the engine's own variable is obeyed";
    }
    {
        ScopedEnvironment process("QTWEBENGINE_PROCESS_PATH", helper.toUtf8());
        ScopedEnvironment resources("QTWEBENGINE_RESOURCES_PATH", dir.path().toUtf8());
        const auto files = web::installedEngineFiles();
        EXPECT_EQ(files.helperProgram, helper);
        EXPECT_EQ(files.resourcePack, dir.filePath("qtwebengine_resources.pak"));
        EXPECT_TRUE(web::isBrowserControlAvailable());
    }
    {
        ScopedEnvironment resources("QTWEBENGINE_RESOURCES_PATH", dir.filePath("missing").toUtf8());
        EXPECT_FALSE(web::isBrowserControlAvailable());
    }
}

TEST(SearchPage, BuiltInUnlessTheEnvironmentNamesOne)
{
    {
        ScopedEnvironment search(web::kSearchPageVariable, std::nullopt);
        EXPECT_EQ(web::searchPageUrl(), "https://duckduckgo.com/");
    }
    {
        ScopedEnvironment search(web::kSearchPageVariable, "  ");
        EXPECT_EQ(web::searchPageUrl(), "https://duckduckgo.com/") << "blank counts as unset";
    }
    {
        ScopedEnvironment search(web::kSearchPageVariable, "http://127.0.0.1:8080/search");
        EXPECT_EQ(web::searchPageUrl(), "http://127.0.0.1:8080/search");
    }
}

} // namespace
