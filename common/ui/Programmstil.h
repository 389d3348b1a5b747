// The program's style: the desktop's own style, with one change in when its standard pictures are read.
#pragma once

#include <QProxyStyle>

#include <map>
#include <memory>
#include <utility>

// Looks and measures exactly as the style it wraps. The left and right arrows asked for without a style
// option (the calendars' month buttons) are read from their files when a control first draws or
// measures them, not when the control is made: the calendars on a hidden tab read none at the
// program's start. Each is read at most once and then shared; every other picture comes as the wrapped
// style gives it.
class Programmstil : public QProxyStyle {
    Q_OBJECT
public:
    // Over a new instance of the style the application uses now (QApplication::style()).
    Programmstil();
    ~Programmstil() override;

    QIcon standardIcon(StandardPixmap bild, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // How many of the late pictures have been read so far.
    int gelesen() const;

    // Makes a Programmstil the application's style, unless it is one already.
    static void einsetzen();

    struct Bildquelle; // one picture, read when first needed

private:
    mutable std::map<std::pair<int, bool>, std::shared_ptr<Bildquelle>> m_bilder; // by picture and direction
};
