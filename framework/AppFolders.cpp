#include "framework/AppFolders.h"

#include <QCoreApplication>

QString AppFolders::graphicsFolder;
QString AppFolders::backgroundsFolder;
QString AppFolders::documentsFolder;

QString AppFolders::ProgramFolder()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

QString AppFolders::BesideProgram(const QString& name)
{
    return ProgramFolder() + QLatin1Char('/') + name;
}
