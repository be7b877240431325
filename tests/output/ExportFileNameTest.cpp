/*
 * Checks how an export path is split into name and extension, how the file for a further card side
 * is named, and how a typed name and a chosen kind settle the final path and file type. The paths
 * are handled as text; no file is touched.
 */
#include "output/ExportFileName.h"

#include <gtest/gtest.h>

TEST(ExportFileName, OnlyTheFileNamesOwnLastDotMakesAnExtension)
{
    struct Case
    {
        const char* path;
        const char* extension;
        const char* stripped;
        const char* side2;
    };
    // A dot in a folder's name or at the start of the file name makes no extension. The side
    // number goes before the extension, so "card.v2.JPEG" becomes "card.v22.JPEG".
    const Case cases[] = {
        {"/home/ann/card.png", "png", "/home/ann/card", "/home/ann/card2.png"},
        {"/home/ann/card.v2.JPEG", "JPEG", "/home/ann/card.v2", "/home/ann/card.v22.JPEG"},
        {"/home/ann/my.cards/card", "", "/home/ann/my.cards/card", "/home/ann/my.cards/card2"},
        {"/home/ann/my.cards/.png", "", "/home/ann/my.cards/.png", "/home/ann/my.cards/.png2"},
        {"card.tif", "tif", "card", "card2.tif"},
        {"card", "", "card", "card2"},
        {"", "", "", "2"},
    };
    for (const Case& c : cases) {
        const QString path = QString::fromLatin1(c.path);
        EXPECT_EQ(ExtractExtension(path), QString::fromLatin1(c.extension)) << c.path;
        EXPECT_EQ(StripExtension(path), QString::fromLatin1(c.stripped)) << c.path;
        EXPECT_EQ(SideFileName(path, 2), QString::fromLatin1(c.side2)) << c.path;
    }
}

TEST(ExportFileName, AKnownTypedExtensionDecidesElseTheKindIsAdded)
{
    struct Case
    {
        const char* typed;
        const char* kind;
        const char* path;
        const char* fileType;
    };
    // A known extension wins over the kind and keeps its spelling in the path, while the type is
    // in lower case: "card.Gif" with "pdf" gives "gif". An unknown one stays as part of the name.
    const Case cases[] = {
        {"/d/card", "png", "/d/card.png", "png"},
        {"/d/card.txt", "png", "/d/card.txt.png", "png"},
        {"/d/card.xyz", "jpg", "/d/card.xyz.jpg", "jpg"},
        {"/d/card.JPEG", "png", "/d/card.JPEG", "jpeg"},
        {"/d/card.Gif", "pdf", "/d/card.Gif", "gif"},
        {"/d/card.pdf", "bmp", "/d/card.pdf", "pdf"},
        {"/d/my.pdf/card", "tif", "/d/my.pdf/card.tif", "tif"},
    };
    for (const Case& c : cases) {
        const ExportFile file = NameForKind(QString::fromLatin1(c.typed), QString::fromLatin1(c.kind));
        EXPECT_EQ(file.path, QString::fromLatin1(c.path)) << c.typed;
        EXPECT_EQ(file.fileType, QString::fromLatin1(c.fileType)) << c.typed;
    }
}
