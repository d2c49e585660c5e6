#pragma once
// The X11 primary selection and the clipboard as far as this program holds them. While the
// program is locked they are given up, so no other program can read the document through them;
// the clipboard's content comes back after, unless another program took the clipboard since.
#include <QMimeData>
#include <memory>

class HeldSelections {
public:
    // Gives up the primary selection and the clipboard where this program owns them.
    void release();
    // Puts this program's clipboard content back while the clipboard is still empty.
    void restore();

private:
    std::unique_ptr<QMimeData> clipboard_;
};
