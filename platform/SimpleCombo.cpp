#include <QListView>
#include <QResizeEvent>

#include "platform/KitWidgets.h"

namespace kit {

SimpleComboWidget::SimpleComboWidget() : list_(new QListView(this)) {
    list_->setModel(model());
    list_->setFrameShape(QFrame::Box);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The combo keeps the focus, so its keys and its lost-focus handler work as before.
    list_->setFocusPolicy(Qt::NoFocus);
    QObject::connect(this, qOverload<int>(&QComboBox::currentIndexChanged), list_, [this](int row) {
        list_->setCurrentIndex(model()->index(row, modelColumn()));
    });
    QObject::connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) {
        setFocus(Qt::MouseFocusReason);
        setCurrentIndex(index.row());
        emit activated(index.row());
    });
}

void SimpleComboWidget::setEditHeight(int pixels) {
    editHeight_ = std::max(1, pixels);
    // The line edit takes its place from the style, which reads the edit height.
    QResizeEvent e(size(), size());
    resizeEvent(&e);
    update();
}

void SimpleComboWidget::resizeEvent(QResizeEvent* e) {
    QComboBox::resizeEvent(e);
    placeList();
}

void SimpleComboWidget::placeList() {
    const int top = std::min(editHeight_, height());
    list_->setGeometry(0, top, width(), std::max(0, height() - top));
}

}  // namespace kit
