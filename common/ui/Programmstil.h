// The program's style: the desktop's own style, with two changes in when and how it does its work.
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
// Over Fusion, the frames of group boxes and of the tab pane are drawn in pieces of at most kBandhoehe
// rows, each pass clipped to its piece: the same pixels, drawn on the painting thread instead of Qt's
// thread pool (see Programmstil.cpp). Not its scroll bars: Fusion replaces the clip inside them.
class Programmstil : public QProxyStyle {
    Q_OBJECT
public:
    // Over a new instance of the style the application uses now (QApplication::style()).
    Programmstil();
    ~Programmstil() override;

    QIcon standardIcon(StandardPixmap bild, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // The height of the pieces in which those are drawn, in device pixels.
    static constexpr int kBandhoehe = 31;

    // How many of the late pictures have been read so far.
    int gelesen() const;

    // Makes a Programmstil the application's style, unless it is one already.
    static void einsetzen();

    struct Bildquelle; // one picture, read when first needed

private:
    bool m_fusion; // the wrapped style is Fusion, whose frames are known to draw inside their clip
    mutable std::map<std::pair<int, bool>, std::shared_ptr<Bildquelle>> m_bilder; // by picture and direction
};
