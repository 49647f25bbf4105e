#pragma once

#include <QString>

#include <stdexcept>

namespace gui {

// A fault of the program's own making found by the gui layer (a control a window's code names
// that its template lacks, an unknown control kind or class name): the message says which.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace gui
