pragma Singleton
import QtQml 2.15

// The demo page as the project dialogs see it: the API and precision of a demo, read from its
// record's fields.
QtObject {
    function getDemoApi(demo) {
        return demo && demo.api !== undefined ? demo.api : -1
    }
    function getDemoPrecision(demo) {
        return demo && demo.precision !== undefined ? demo.precision : -1
    }
}
