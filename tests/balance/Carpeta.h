#pragma once
// Walks an importer's folder list down to a folder as a user does: from the root, one double click
// on each level's row.
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "ui/FolderPicker.h"
#include "ui/Ui.h"

namespace prueba {

inline void EligeCarpeta(ui::FolderPicker& picker, const std::filesystem::path& destino) {
    auto& lista = picker.Folders();
    std::filesystem::path paso = "/";
    for (auto it = ++destino.begin(); it != destino.end(); ++it) {
        paso /= *it;
        QListWidgetItem* fila = nullptr;
        for (int i = 0; i < lista.count() && !fila; ++i)
            if (ui::S(lista.item(i)->data(Qt::UserRole).toString()) == paso.string()) fila = lista.item(i);
        ASSERT_NE(fila, nullptr) << paso;
        lista.scrollToItem(fila);
        const QPoint en = lista.visualItemRect(fila).center();
        QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, en);
        QTest::mouseDClick(lista.viewport(), Qt::LeftButton, {}, en);
    }
    ASSERT_EQ(picker.Folder(), destino.string());
}

}  // namespace prueba
