\ir movicaja.sql
\ir sabana.sql
\ir prestamoscaja.sql
\ir registro.sql
\ir cancelacion.sql
\ir ventanilla.sql
\ir corte.sql
\ir reimpresion.sql
