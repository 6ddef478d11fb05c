// placeholder
#include <QTest>
class LayersControllerTest : public QObject { Q_OBJECT };
QTEST_MAIN(LayersControllerTest)
#include "layers_controller_test.moc"
