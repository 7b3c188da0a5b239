#pragma once
// Failed comparisons of texts show the texts rather than their bytes.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
