#include "MainWindow.h"

namespace {
struct Registration {
    mainwindow::Provider provide;
    std::function<bool()> loaded;
};
Registration& registration() {
    static Registration registered;
    return registered;
}
} // namespace

namespace mainwindow {

void setProvider(Provider provide, std::function<bool()> loaded) {
    registration() = {std::move(provide), std::move(loaded)};
}

bool isLoaded() {
    return registration().loaded && registration().loaded();
}

const MainWindowParts& parts() {
    return registration().provide();
}

RichTextBox& editBox() {
    return *parts().Text1;
}

Form& window() {
    return *parts().window;
}

} // namespace mainwindow
