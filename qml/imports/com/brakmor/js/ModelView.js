.pragma library

// The key of a combo box's current row (its valueRole), or undefined when nothing is chosen.
function getComboBoxKey(comboBox) {
    if (!comboBox || comboBox.currentIndex < 0)
        return undefined
    return comboBox.currentValue
}

function rowValue(model, row, role) {
    if (Array.isArray(model))
        return model[row][role]
    if (typeof model.get === "function")
        return model.get(row)[role]
    return model.data(model.index(row, 0), role)
}

function rowCount(model) {
    if (Array.isArray(model))
        return model.length
    if (model.count !== undefined)
        return model.count
    return model.rowCount()
}

// The first row whose role holds key, or -1. The role is a name for arrays and list models, and the
// role number for item models.
function findModelRow(model, key, role) {
    if (!model)
        return -1
    var count = rowCount(model)
    for (var row = 0; row < count; ++row) {
        if (rowValue(model, row, role) == key)
            return row
    }
    return -1
}
