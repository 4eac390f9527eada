/*
 * Builds the main window on QMainWindow and accepts every close event, so the window always
 * closes.
 */
#include "shell/windows/Form1Window.h"

#include <QCloseEvent>

namespace zz {

class QtWindowServices {};

Form1Window::Form1Window(QWidget* parent) : QMainWindow(parent) {}
Form1Window::~Form1Window() = default;
void Form1Window::closeEvent(QCloseEvent* event) { event->accept(); }

}  // namespace zz
