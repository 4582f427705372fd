#pragma once
// The programs' Qt application object. Qt's event loop cannot carry an exception: one that a
// window's handler lets escape leaves the modal loop it crosses broken, and releasing that window
// afterwards ends the program. With a failure routine set, the application stops such an
// exception where Qt delivers the event (a click, a key, a timer) and hands it to the routine; the
// handler is abandoned where it failed and every window stays open with what it holds.
//
//     ui::Aplicacion app(argc, argv);
//     ui::Aplicacion::SetAlFallar([](const std::exception& e) { ...show it... });
//
// Without a routine (the default) nothing is caught: the exception goes on as before.
#include <QApplication>
#include <exception>
#include <functional>

namespace ui {

class Aplicacion : public QApplication {
public:
    using AlFallar = std::function<void(const std::exception&)>;
    Aplicacion(int& argc, char** argv);
    // The routine the failures of handlers go to; an empty one lets them pass.
    static void SetAlFallar(AlFallar alFallar);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace ui
