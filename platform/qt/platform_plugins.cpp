#include "platform/qt/platform_plugins.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>

#include "platform/sys/program_folder.h"

namespace velmora::qt {

namespace {
// The interface every platform plugin implements, without its version.
constexpr char kPlatformInterface[] = "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface";

// The folder a -platformpluginpath argument names, else QT_QPA_PLATFORM_PLUGIN_PATH.
QString ChosenPluginFolder(const std::vector<std::string>& args)
{
    QString folder = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    for (std::size_t i = 1; i + 1 < args.size(); ++i)
        if (args[i] == "-platformpluginpath" || args[i] == "--platformpluginpath")
            folder = QString::fromStdString(args[++i]);
    return folder;
}

bool Mentions(const QString& text, const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        if (text.contains(QString::fromStdString(name), Qt::CaseInsensitive))
            return true;
    return false;
}

// Adds the folder's platform plugins; true once one of `wanted` is among them.
bool AddPlugins(const QString& folder, const std::vector<std::string>& wanted, PlatformPlugins& found)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return false;
    const std::string path = QDir::cleanPath(dir.absolutePath()).toStdString();
    for (const std::string& known : found.folders)
        if (known == path)
            return false;
    found.folders.push_back(path);
    QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name);
    std::stable_partition(files.begin(), files.end(),
                          [&wanted](const QFileInfo& file) { return Mentions(file.fileName(), wanted); });
    for (const QFileInfo& file : files) {
        if (!QLibrary::isLibrary(file.fileName()))
            continue;
        const QJsonObject metaData = QPluginLoader(file.absoluteFilePath()).metaData();
        if (!metaData.value("IID").toString().startsWith(QLatin1String(kPlatformInterface)))
            continue;
        bool isWanted = false;
        for (const QJsonValue key : metaData.value("MetaData").toObject().value("Keys").toArray()) {
            found.names.push_back(key.toString().toStdString());
            isWanted = isWanted || IsOneOfPlatforms(found.names.back(), wanted);
        }
        if (isWanted)
            return true;
    }
    return false;
}
}  // namespace

bool IsOneOfPlatforms(const std::string& name, const std::vector<std::string>& names)
{
    const QString wanted = QString::fromStdString(name);
    for (const std::string& known : names)
        if (wanted.compare(QString::fromStdString(known), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

PlatformPlugins InstalledPlatformPlugins(const std::vector<std::string>& args, const std::vector<std::string>& wanted)
{
    PlatformPlugins found;
    QStringList folders{ChosenPluginFolder(args)};
    for (const QString& path : QCoreApplication::libraryPaths())
        folders.append(path + "/platforms");
    folders.append(QString::fromStdString(platform::ExecutableFolder()) + "/platforms");
    for (const QString& folder : folders)
        if (AddPlugins(folder, wanted, found))
            return found;
    if (found.folders.empty())
        found.folders.push_back(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms");
    return found;
}

}  // namespace velmora::qt
